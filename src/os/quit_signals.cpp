#include "os/quit_signals.h"

#include <signal.h>

#include <atomic>

namespace os {

namespace {

std::atomic<bool> quit_requested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

void OnQuitSignal(int /*signal*/) {
    quit_requested = true;
}

}  // namespace

void InstallQuitSignals() {
    struct sigaction action = {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool IsQuitRequested() {
    return quit_requested;
}

void ForgetQuitRequest() {
    quit_requested = false;
}

}  // namespace os
