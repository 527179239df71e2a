#pragma once

#include "os/quit_deadline.h"

namespace os {

// SIGTERM and SIGINT ask the game to quit, wherever it is: the handler only
// notes the request, and the run loop, the preloads and the script watchdog
// look at it. Installed before the interpreter and the video start, both of
// which keep a handler that is already there.
void InstallQuitSignals();

// Makes a quit signal final: when the game's own quit has not ended the
// process after a signal (a script deaf to its interrupt, a wait inside a
// library, a frozen X server), a thread of its own ends it with code 0
// through EndAbruptly, without exit handlers. It judges as QuitDeadline
// does, on the clock source's readings: 2 s of the game's own time, leaving
// out its waiting for files since the signal, so that a save on a slow disk
// (the player's last change, or the quit's own) finishes; and 30 s of that
// waiting, for a disk that never answers, with a line of its own. A save
// cut there leaves the file as it was: the player's files are saved whole.
// The same thread puts the game's handlers back when something (a script's
// trap) replaced them. Once, after InstallQuitSignals, by the game alone: a
// test program that goes on after a signal must not start it.
void StartQuitDeadline();

// Where the deadline reads its clocks; until a source is set (and with
// nullptr) the steady clock with no waiting for files at all. The source is
// called from the deadline's thread, so it must take no lock that another
// thread may hold.
using QuitClockSource = QuitClockReading (*)();
void SetQuitClockSource(QuitClockSource source);

// Whether a quit signal came. Safe from any thread.
bool IsQuitRequested();

// Forgets a request: for tests, which go on after one.
void ForgetQuitRequest();

}  // namespace os
