#pragma once

#include <cstddef>
#include <cstdint>

namespace script {

// Keeps a script from hanging the game: Ruby code that runs longer than the
// time limit, or that runs while the game is asked to quit (SIGTERM,
// SIGINT), is interrupted inside the interpreter with an Interrupt, which
// ends up in the engine's "EngineRuby: " log line like any other script
// error. Only time spent running Ruby counts: a game call made from a script
// (a screen switch that preloads for minutes, say) stops the clock of the
// code that made it, and Ruby code run from inside that call has a clock of
// its own.
namespace watchdog {

// Far above what any handler of the game takes.
constexpr uint32_t kDefaultTimeLimitMs = 5000;

// Starts watching, once, on the interpreter's thread, after the interpreter
// started. A thread of its own looks at the running code a few times a
// second and, when it is due, signals the interpreter's thread (SIGUSR2),
// whose trap raises there.
void Start();

// The limit for tests, which cannot wait seconds for every case.
void SetTimeLimit(uint32_t milliseconds);

// One call into the interpreter, for as long as it lives; its clock starts
// at once. Calls nest: one made from inside a game call has its own clock.
class RubyRun {
public:
    RubyRun();
    ~RubyRun();
    RubyRun(const RubyRun&) = delete;
    RubyRun& operator=(const RubyRun&) = delete;

private:
    size_t depth_;
};

// A call from a script into the game: the clock of the Ruby code that made
// it stands still until it returns.
class GameCall {
public:
    GameCall();
    ~GameCall();
    GameCall(const GameCall&) = delete;
    GameCall& operator=(const GameCall&) = delete;
};

}  // namespace watchdog

}  // namespace script
