#pragma once

#include <cstdint>

#include "config/config.h"

namespace lumo {

// A whole-number value of the game's settings, as the board's timings take them.
inline uint32_t GameSetting(const char* name) {
    return core::Config::Instance()->Get(name).AsUInt32();
}

}  // namespace lumo
