/*
 * Drives the game from outside through Xlib and the XTest extension. The constructor opens the
 * connection named by DISPLAY, and FindWindow stores the window that later calls act on, so it
 * comes first. Most input methods send their events and then call XSync, so the server has handled
 * them before the call returns; Close only flushes. Coordinates are relative to the found window:
 * MoveTo turns them into screen coordinates for XTest, while WarpTo and Pixels hand them to the
 * server against the window itself.
 */
#include "x_player.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace platformtest {

namespace {

// The header holds the connection as void*. Every method casts it back to Display* through this
// function.
Display* Connection(void* display) {
    return static_cast<Display*>(display);
}

// The top-level window with the title among the children of parent.
Window Search(Display* display, Window parent, const std::string& title) {
    Window root = 0;
    Window parent_of = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // If the query fails, the subtree counts as having no match.
    if (XQueryTree(display, parent, &root, &parent_of, &children, &count) == 0) {
        return 0;
    }
    Window found = 0;
    // The search is depth first. A child whose name matches and that is viewable wins; otherwise
    // its own children are searched before the next sibling. The loop ends at the first hit,
    // because a window manager may put the titled window below a frame rather than directly under
    // the root.
    for (unsigned int i = 0; i < count && found == 0; ++i) {
        char* name = nullptr;
        XWindowAttributes attributes{};
        if (XFetchName(display, children[i], &name) != 0 && name != nullptr) {
            if (title == name && XGetWindowAttributes(display, children[i], &attributes) != 0 &&
                attributes.map_state == IsViewable) {
                found = children[i];
            }
            // XFetchName allocates the name, so it is freed whether or not it matched.
            XFree(name);
        }
        if (found == 0) {
            found = Search(display, children[i], title);
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

}  // namespace

// XOpenDisplay(nullptr) connects to the display in DISPLAY. A null result leaves IsConnected
// false. The other methods use the connection without checking it, so IsConnected must be true
// before they are called.
XPlayer::XPlayer() : display_(XOpenDisplay(nullptr)) {}

XPlayer::~XPlayer() {
    if (display_ != nullptr) {
        XCloseDisplay(Connection(display_));
    }
}

bool XPlayer::FindWindow(const std::string& title) {
    Display* display = Connection(display_);
    // The search always starts at the root and replaces any window found before. A result of 0
    // means no window was found.
    window_ = Search(display, DefaultRootWindow(display), title);
    return window_ != 0;
}

void XPlayer::MoveTo(int x, int y) {
    Display* display = Connection(display_);
    int screen_x = 0;
    int screen_y = 0;
    Window child = 0;
    // XTest moves the pointer in screen coordinates, so the window point is first translated
    // through the root window. The call also fills child, which is not needed here.
    XTranslateCoordinates(display, window_, DefaultRootWindow(display), x, y, &screen_x, &screen_y,
                          &child);
    // Through the server's test device, as a real mouse moves.
    XTestFakeMotionEvent(display, DefaultScreen(display), screen_x, screen_y, CurrentTime);
    XSync(display, False);
}

void XPlayer::WarpTo(int x, int y) {
    Display* display = Connection(display_);
    // With no source window and the found window as destination, x and y are taken relative to
    // that window, so no translation is needed.
    XWarpPointer(display, None, window_, 0, 0, 0, 0, x, y);
    XSync(display, False);
}

void XPlayer::Press(bool down) {
    Display* display = Connection(display_);
    XTestFakeButtonEvent(display, Button1, down ? True : False, CurrentTime);
    XSync(display, False);
}

void XPlayer::Key(const std::string& key_name) {
    Display* display = Connection(display_);
    // The key is pressed and released with the same keycode, as one tap.
    const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(key_name.c_str()));
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XSync(display, False);
}

void XPlayer::Type(const std::string& text) {
    Display* display = Connection(display_);
    const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
    // Only capitals get Shift: they are lowered to their key name and wrapped in a Shift press and
    // release. A blank becomes "space", and any other character is used as its own key name. So
    // "Hi 2" sends Shift+h, i, space and 2.
    for (const char c : text) {
        const bool capital = c >= 'A' && c <= 'Z';
        const std::string name = c == ' ' ? "space" : std::string(1, capital ? c - 'A' + 'a' : c);
        if (capital) {
            XTestFakeKeyEvent(display, shift, True, CurrentTime);
        }
        Key(name);
        if (capital) {
            XTestFakeKeyEvent(display, shift, False, CurrentTime);
        }
    }
    XSync(display, False);
}

uint32_t XPlayer::PixelAt(int x, int y) {
    const std::vector<uint32_t> pixel = Pixels(x, y, 1, 1);
    // A failed read gives 0xFFFFFFFF. No value from Pixels can equal it, because those keep only
    // the low 24 bits.
    return pixel.empty() ? 0xFFFFFFFFu : pixel[0];
}

std::vector<uint32_t> XPlayer::Pixels(int x, int y, int width, int height) {
    Display* display = Connection(display_);
    // A null image means the rectangle could not be read, and the caller gets an empty vector.
    XImage* image = XGetImage(display, window_, x, y, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return {};
    }
    std::vector<uint32_t> pixels;
    pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // Each pixel is masked to 24 bits, so bits above the colour never reach the caller.
            pixels.push_back(static_cast<uint32_t>(XGetPixel(image, column, row)) & 0xFFFFFFu);
        }
    }
    XDestroyImage(image);
    return pixels;
}

void XPlayer::Close() {
    Display* display = Connection(display_);
    // The client message is WM_PROTOCOLS with WM_DELETE_WINDOW in its first data word, the request
    // a close button causes. It is sent to the window itself with no event mask, so it reaches the
    // program that owns the window. XFlush pushes it out without waiting for the server.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window_;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window_, False, NoEventMask, &event);
    XFlush(display);
}

void XPlayer::OpenAnotherWindow() {
    Display* display = Connection(display_);
    const int screen = DefaultScreen(display);
    // The window is 40 x 40 and sits in the bottom-right corner: on a screen 1920 wide, its x is
    // 1920 - 40 = 1880.
    constexpr int kSide = 40;
    XSizeHints place{};
    // The user-specified position and size ask the window manager to keep this placement.
    place.flags = USPosition | USSize;
    place.x = DisplayWidth(display, screen) - kSide;
    place.y = DisplayHeight(display, screen) - kSide;
    place.width = kSide;
    place.height = kSide;
    const Window other = XCreateSimpleWindow(display, DefaultRootWindow(display), place.x, place.y,
                                             kSide, kSide, 0, 0, 0);
    XSetWMNormalHints(display, other, &place);
    XStoreName(display, other, "Another program");
    // StructureNotify is selected so that MapNotify can be awaited below.
    XSelectInput(display, other, StructureNotifyMask);
    XMapWindow(display, other);
    // The focus can go only to a window on the screen.
    XEvent event{};
    // XWindowEvent blocks on this window's structure events and skips every one until MapNotify.
    do {
        XWindowEvent(display, other, StructureNotifyMask, &event);
    } while (event.type != MapNotify);
    // With RevertToParent, the focus falls back to the parent, here the root, when this window
    // goes away.
    XSetInputFocus(display, other, RevertToParent, CurrentTime);
    XSync(display, False);
}

}  // namespace platformtest
