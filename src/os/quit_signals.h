#pragma once

namespace os {

// SIGTERM and SIGINT ask the game to quit, wherever it is: the handler only
// notes the request, and the run loop, the preloads and the script watchdog
// look at it. Installed before the interpreter and the video start, both of
// which keep a handler that is already there.
void InstallQuitSignals();

// Makes a quit signal final: when the game's own quit has not ended the
// process kQuitDeadlineMs after a signal (a script deaf to its interrupt, a
// wait inside a library, a frozen X server), a thread of its own ends it with
// code 0 through EndAbruptly, without exit handlers. The profiles and
// settings are saved whole on every change, so nothing is lost. The same
// thread puts the game's handlers back when something (a script's trap)
// replaced them. Once, after InstallQuitSignals, by the game alone: a test
// program that goes on after a signal must not start it.
void StartQuitDeadline();

constexpr int kQuitDeadlineMs = 2000;

// Whether a quit signal came. Safe from any thread.
bool IsQuitRequested();

// Forgets a request: for tests, which go on after one.
void ForgetQuitRequest();

}  // namespace os
