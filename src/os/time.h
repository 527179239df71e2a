#pragma once

#include <cstdint>

namespace os {

// The operating system's millisecond counter. It starts near zero and wraps
// at 2^32, like every 32-bit millisecond time in the engine.
uint32_t GetTicks();

// Blocks the calling thread for about the given number of milliseconds.
void SleepMilliseconds(uint32_t milliseconds);

// Replaces the millisecond counter, so that timed code can be driven by a
// scripted clock; nullptr restores the real one.
using TickSource = uint32_t (*)();
void SetTickSource(TickSource source);

}  // namespace os
