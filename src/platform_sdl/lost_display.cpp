/*
 * Installs an Xlib I/O error handler that records the lost connection in the log and on stderr,
 * then ends the process.
 */
#include "platform_sdl/lost_display.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "core/log.h"

namespace platform {

namespace {

constexpr const char* kLostDisplay = "Lost the connection to the display: the game ends";

int OnLostDisplay(Display* /*display*/) {
    core::Log::Instance()->Printf("%s", kLostDisplay);
    std::fprintf(stderr, "%s\n", kLostDisplay);
    std::fflush(stderr);
    // _exit skips atexit handlers and stdio flushing, which is why stderr is flushed just above.
    _exit(EXIT_FAILURE);
}

}  // namespace

void EndOnLostDisplay() {
    XSetIOErrorHandler(OnLostDisplay);
}

}  // namespace platform
