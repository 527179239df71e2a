/*
 * Reads the _NET_WM_ICON property of an SDL window's X11 window, found through SDL's
 * window-manager info. It returns an empty vector when the window is not on X11 or has no such
 * property.
 */
#include "x_window_icon.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace platformtest {

std::vector<unsigned long> GetXWindowIcon(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo needs the caller's SDL version filled in first.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return {};
    }
    Display* display = info.info.x11.display;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    // The length is counted in 32-bit units, so 1 << 16 asks for at most 65536 values. Anything
    // beyond them is left out and only counted in remaining.
    XGetWindowProperty(display, info.info.x11.window, XInternAtom(display, "_NET_WM_ICON", False),
                       0, 1 << 16, False, AnyPropertyType, &type, &format, &count, &remaining,
                       &data);
    std::vector<unsigned long> values;
    if (data != nullptr) {
        // Format 32 properties come as longs, whatever their width, and
        // Xlib sign-extends them.
        const auto* longs = reinterpret_cast<const unsigned long*>(data);
        for (unsigned long i = 0; i < count; ++i) {
            // Masking keeps the 32 bits of each value, so a texel with alpha 0xFF does not come
            // out as a sign-extended long.
            values.push_back(longs[i] & 0xFFFFFFFFul);
        }
        XFree(data);
    }
    return values;
}

}  // namespace platformtest
