#pragma once

#include <SDL.h>

namespace rendertest {

// The size the X server gives the window, which may lag behind what SDL
// reports while a window manager is still resizing it. False when the window
// is not an X11 window.
bool GetXWindowSize(SDL_Window* window, int* width, int* height);

}  // namespace rendertest
