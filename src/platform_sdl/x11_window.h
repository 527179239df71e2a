#pragma once

#include <SDL.h>

namespace platform {

// What the X server itself says of an SDL window, where SDL's own record can
// be stale: SDL takes a full-screen request as done whether or not a window
// manager carried it out, and its global pointer position only moves with
// pointing devices, not when a program warps the pointer. Each answer is
// false when the window is not on X11 (then SDL's record is all there is).

// The client area's size as the server has it.
bool RealWindowSize(SDL_Window* window, int* width, int* height);
// Moves and sizes the client area; honoured at once without a window
// manager.
bool PlaceRealWindow(SDL_Window* window, int x, int y, int width, int height);
// The pointer relative to the client area's top-left corner, anywhere on the
// screen.
bool RealPointer(SDL_Window* window, int* x, int* y);

}  // namespace platform
