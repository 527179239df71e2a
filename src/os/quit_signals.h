#pragma once

namespace os {

// SIGTERM and SIGINT ask the game to quit, wherever it is: the handler only
// notes the request, and the run loop, the preloads and the script watchdog
// look at it. Installed before the interpreter and the video start, both of
// which keep a handler that is already there.
void InstallQuitSignals();

// Whether a quit signal came. Safe from any thread.
bool IsQuitRequested();

// Forgets a request: for tests, which go on after one.
void ForgetQuitRequest();

}  // namespace os
