/*
 * Reads a window's current size from the X server through SDL's window-manager info, returning
 * false when the window is not on X11 or the query fails.
 */
#include "x_window_size.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace rendertest {

bool GetXWindowSize(SDL_Window* window, int* width, int* height) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return false;
    }
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0) {
        return false;
    }
    *width = attributes.width;
    *height = attributes.height;
    return true;
}

}  // namespace rendertest
