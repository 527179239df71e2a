#pragma once

#include <SDL.h>

#include <vector>

namespace platformtest {

// The icon property that the window manager reads from the window: width and
// height, then the texels as A8R8G8B8. Empty when it has none.
std::vector<unsigned long> GetXWindowIcon(SDL_Window* window);

}  // namespace platformtest
