#pragma once

#include <cstdint>

namespace core {

// The raw system millisecond timer. It may advance in coarse jumps and wraps
// at 2^32, so elapsed times are unsigned differences of two readings.
uint32_t GetSystemTime();

}  // namespace core
