#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace script {

// Keeps a script from hanging the game. A call into the interpreter holds
// the game's frame until it returns; when it holds it longer than the time
// limit, or runs while the game is asked to quit (SIGTERM, SIGINT), it is
// interrupted with an Interrupt, which ends up in the engine's "EngineRuby: "
// log line like any other script error. The clock runs through everything the
// call does: its Ruby code, its game calls and the Ruby code run from inside
// them (a `require`, a screen's "on_load"), so a loop made of game calls
// reaches the limit like any other. It stands still while the game waits for
// files (core::FileWork): a slow disk is not the script's fault, and a screen
// change cut off halfway would leave a screen without its handlers. That
// file work has a bound of its own, summed over the call's game calls, so a
// loop that loads pictures anew is stopped too. Only a presented frame (a
// preload's loading screen) shows the game alive and starts both again.
//
// The interrupt is raised inside Ruby code by a signal, and at the return of
// every game call while it is due, so it also ends the callers of a nested
// call that it cut off. A script that survives it (it rescues the Interrupt
// and goes on, or replaces the signal's trap) is ended with the game: one
// more limit of its own time, or one more bound of file work, after the
// interrupt, whatever frames it presents meanwhile, a line naming the
// script's call and the exit code 1, without exit handlers.
//
// A quit signal interrupts scripts too, but only once a grace has passed:
// the handler under way is most likely the player's last change (an Options
// OK saves two settings), and cut halfway it would keep half of it. The
// grace is counted on the same clocks, from the moment the watchdog first
// sees the request: a little of the game's own time and a bound of waiting
// for files, shared by every script run during the quit and not started
// again by presented frames. A script that loops then still ends through
// the game's own quit, whose saves follow, inside the quit deadline.
namespace watchdog {

// Far above what any handler of the game takes.
constexpr uint32_t kDefaultTimeLimitMs = 5000;
// Far above what any screen change waits for its files on a slow disk.
constexpr uint32_t kDefaultFileWorkLimitMs = 120000;

// The grace after a quit signal. The quit's own work after the script (its
// saves' non-file part, the last frame, unloading the screens) must fit in
// what the quit deadline's 2 s leave; its waiting for files, in what the
// 30 s bound leaves.
constexpr uint32_t kDefaultQuitGraceMs = 300;
constexpr uint32_t kDefaultQuitGraceFileWorkMs = 10000;

// Starts watching, once, on the interpreter's thread, after the interpreter
// started. A thread of its own looks at the running call a few times a
// second and, when it is due, signals the interpreter's thread (SIGUSR2),
// whose trap raises there.
void Start();

// The limit, which is also the time a script gets past its interrupt; for
// tests, which cannot wait seconds for every case.
void SetTimeLimit(uint32_t milliseconds);
// The bound of file work, and of file work past an interrupt; for tests.
void SetFileWorkLimit(uint32_t milliseconds);

// The grace after a quit signal; for tests.
void SetQuitGrace(uint32_t milliseconds, uint32_t file_work_milliseconds);

// A frame was presented while a call into the interpreter holds the game:
// the game is alive, so the clock and the file work start again. An
// interrupt the call met stays: its second limit still runs.
void FramePresented();

// At the end of a game call, where raising skips no C++ destructor: raises
// the interrupt into the calling script when it is due.
void InterruptIfDue();

// One call into the interpreter, for as long as it lives; `name` says which
// call it is, in the line that ends a script that survives its interrupt.
// Calls nest: one made from inside a game call shares its caller's clock.
class RubyRun {
public:
    explicit RubyRun(const std::string& name);
    ~RubyRun();
    RubyRun(const RubyRun&) = delete;
    RubyRun& operator=(const RubyRun&) = delete;

private:
    size_t depth_;
};

// A call from a script into the game. Its time counts, but for its file
// work; while it runs, the signal's trap leaves the script alone, and
// InterruptIfDue raises instead once the call has returned.
class GameCall {
public:
    GameCall();
    ~GameCall();
    GameCall(const GameCall&) = delete;
    GameCall& operator=(const GameCall&) = delete;
};

}  // namespace watchdog

}  // namespace script
