/*
 * Reads milliseconds from a replaceable tick source, falling back to SDL's counter, and sleeps
 * through SDL_Delay.
 */
#include "os/time.h"

#include <SDL.h>

namespace os {

namespace {
TickSource tick_source = nullptr;
}

uint32_t GetTicks() {
    return tick_source != nullptr ? tick_source() : SDL_GetTicks();
}

void SleepMilliseconds(uint32_t milliseconds) {
    SDL_Delay(milliseconds);
}

void SetTickSource(TickSource source) {
    tick_source = source;
}

}  // namespace os
