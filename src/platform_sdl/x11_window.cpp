/*
 * Reads and sets window geometry and the pointer straight from the X server, using the Display and
 * Window that SDL_GetWindowWMInfo exposes for an SDL window. Each public call first goes through
 * OnX11, which refuses null windows and windows under any other video subsystem. XSync is used so
 * that each answer or change has reached the server before the call returns.
 */
#include "platform_sdl/x11_window.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace platform {

namespace {

struct XWindow {
    Display* display = nullptr;
    Window window = 0;
};

bool OnX11(SDL_Window* window, XWindow* x_window) {
    if (window == nullptr) {
        return false;
    }
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo needs the caller's SDL version filled in first, or it fails.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return false;
    }
    x_window->display = info.info.x11.display;
    x_window->window = info.info.x11.window;
    // A window on X11 without a display is treated as not on X11.
    return x_window->display != nullptr;
}

}  // namespace

bool RealWindowSize(SDL_Window* window, int* width, int* height) {
    XWindow x;
    XWindowAttributes attributes;
    // On any failure, *width and *height are left untouched.
    if (!OnX11(window, &x)) {
        return false;
    }
    // Requests still on their way would make the answer an old one.
    XSync(x.display, False);
    // A zero status means the server could not report the window's attributes.
    if (XGetWindowAttributes(x.display, x.window, &attributes) == 0) {
        return false;
    }
    *width = attributes.width;
    *height = attributes.height;
    return true;
}

bool PlaceRealWindow(SDL_Window* window, int x, int y, int width, int height) {
    XWindow target;
    // Sizes of zero or less are refused here, before they are cast to unsigned.
    if (!OnX11(window, &target) || width <= 0 || height <= 0) {
        return false;
    }
    XMoveResizeWindow(target.display, target.window, x, y, static_cast<unsigned>(width),
                      static_cast<unsigned>(height));
    // This waits until the server has processed the move, so a following RealWindowSize sees the
    // result.
    XSync(target.display, False);
    return true;
}

bool RealPointer(SDL_Window* window, int* x, int* y) {
    XWindow target;
    if (!OnX11(window, &target)) {
        return false;
    }
    // XQueryPointer requires these outputs, but only the window-relative x and y go back to the
    // caller.
    Window root = 0;
    Window child = 0;
    int root_x = 0;
    int root_y = 0;
    unsigned int buttons = 0;
    // False only when the pointer is on another screen of the display.
    return XQueryPointer(target.display, target.window, &root, &child, &root_x, &root_y, x, y,
                         &buttons) == True;
}

}  // namespace platform
