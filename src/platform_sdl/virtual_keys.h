#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/virtual_keys.h"

namespace platform {

// The virtual-key number of an SDL key; 0 for keys that have none.
int32_t VirtualKeyFromSdl(SDL_Keycode key);

}  // namespace platform
