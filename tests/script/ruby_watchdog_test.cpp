#include "script/ruby_watchdog.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/file_work.h"
#include "os/quit_signals.h"
#include "script/global_arguments.h"
#include "script/global_boundary.h"
#include "script/ruby_fixture.h"

namespace {

using scripttest::RubyTest;
using Clock = std::chrono::steady_clock;

constexpr uint32_t kLimitMs = 200;
constexpr uint32_t kFileWorkLimitMs = 2000;
constexpr uint32_t kQuitGraceMs = 300;
constexpr uint32_t kQuitGraceFileWorkMs = 2000;
const std::string kOverran = "EngineRuby: script ran for more than 200 ms: interrupted";
const std::string kWaitedOnFiles =
    "EngineRuby: script waited on files for more than 2000 ms: interrupted";
const std::string kQuitting = "EngineRuby: script interrupted: the game is quitting";

script::EngineRuby* Engine() {
    return script::EngineRuby::Start();
}

VALUE QuickGameCall(const VALUE*) {
    return Qnil;
}

// A game call that takes longer than the limit and presents no frame, as a
// screen load of many pictures does.
VALUE SlowGameCall(const VALUE*) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2 * kLimitMs));
    return Qnil;
}

// A game call that waits twice the limit for a slow disk, as a screen load
// of pictures from a network folder does.
VALUE FileWorkGameCall(const VALUE*) {
    const core::FileWork waiting;
    std::this_thread::sleep_for(std::chrono::milliseconds(2 * kLimitMs));
    return Qnil;
}

// A game call that presents a frame every 20 ms for three limits, as a
// preload shows its loading screen.
VALUE PresentingGameCall(const VALUE*) {
    for (uint32_t shown = 0; shown < 3 * kLimitMs; shown += 20) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        script::watchdog::FramePresented();
    }
    return Qnil;
}

// A game call that asks the game to quit, as SIGTERM from outside does, and
// returns once the request is there.
VALUE QuitSignalGameCall(const VALUE*) {
    kill(getpid(), SIGTERM);
    while (!os::IsQuitRequested()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return Qnil;
}

// A game call that runs the given code through the engine, as `require`
// does, or a screen load running the new screen's "on_load".
VALUE GameCallRunning(const VALUE* arguments) {
    Engine()->Eval(script::TextArgument(arguments[0]));
    return Qnil;
}

class RubyWatchdogTest : public RubyTest {
protected:
    static void SetUpTestSuite() {
        Engine();
        script::DefineGlobal<0, QuickGameCall>("test_quick_game_call");
        script::DefineGlobal<0, SlowGameCall>("test_slow_game_call");
        script::DefineGlobal<0, FileWorkGameCall>("test_file_work_game_call");
        script::DefineGlobal<0, PresentingGameCall>("test_presenting_game_call");
        script::DefineGlobal<1, GameCallRunning>("test_game_call_running");
        script::DefineGlobal<0, QuitSignalGameCall>("test_quit_signal");
    }
    void SetUp() override {
        RubyTest::SetUp();
        script::watchdog::SetTimeLimit(kLimitMs);
        script::watchdog::SetFileWorkLimit(kFileWorkLimitMs);
        script::watchdog::SetQuitGrace(kQuitGraceMs, kQuitGraceFileWorkMs);
        os::InstallQuitSignals();
    }
    void TearDown() override {
        script::watchdog::SetTimeLimit(script::watchdog::kDefaultTimeLimitMs);
        script::watchdog::SetFileWorkLimit(script::watchdog::kDefaultFileWorkLimitMs);
        script::watchdog::SetQuitGrace(script::watchdog::kDefaultQuitGraceMs,
                                       script::watchdog::kDefaultQuitGraceFileWorkMs);
        os::ForgetQuitRequest();
    }
    // The engine's error lines since the mark.
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (size_t line = mark_; line < log_.Lines().size(); ++line) {
            if (log_.Lines()[line].rfind("EngineRuby: ", 0) == 0) {
                errors.push_back(log_.Lines()[line]);
            }
        }
        return errors;
    }
    bool LoggedSinceMark(const std::string& line) const {
        const std::vector<std::string>& lines = log_.Lines();
        return std::find(lines.begin() + static_cast<std::ptrdiff_t>(mark_), lines.end(), line) !=
               lines.end();
    }
    // Every error since the mark is this one, and there is one at least: a
    // nested call cut off logs its own line before its caller's.
    void ExpectOnlyErrors(const std::string& error, const std::string& code) const {
        const std::vector<std::string> errors = Errors();
        EXPECT_FALSE(errors.empty()) << code;
        for (const std::string& line : errors) {
            EXPECT_EQ(line, error) << code;
        }
    }
    size_t mark_ = 0;
};

// Scripts that never end by themselves, whatever they spend their time in:
// their own Ruby, game calls, or Ruby run from inside a game call.
const char* const kEndless[] = {
    "loop { }",
    "while true; end",
    "sleep 1000",
    "def spin; loop { }; end; spin",
    // An ordinary rescue does not swallow it.
    "begin; loop { }; rescue => e; end; log('rescued')",
    "loop { test_quick_game_call }",
    "loop { log('x') }",
    "loop { require 'missing.rb' }",
    "loop { test_game_call_running('1') }",
    "loop { test_game_call_running('GC.start') }",
    // The interrupt of the nested call ends its caller as well.
    "test_game_call_running('loop { }'); log('rescued')",
    "loop { test_game_call_running('loop { }') }",
};

// Each is cut off once it held the game for the limit; the interpreter then
// runs the next code as before.
TEST_F(RubyWatchdogTest, EndlessScriptsAreInterruptedAtTheLimitAndTheNextRuns) {
    for (const char* code : kEndless) {
        mark_ = log_.Lines().size();
        const Clock::time_point start = Clock::now();
        EXPECT_TRUE(IsNil(engine_->Eval(code))) << code;
        EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(kLimitMs)) << code;
        ExpectOnlyErrors(kOverran, code);
        EXPECT_FALSE(log_.Has("rescued")) << code;
        EXPECT_EQ(engine_->Eval("2 + 3")->ToInt(), 5) << code;
    }
}

// A quit signal cuts each of them short once its grace has passed, long
// before the limit.
TEST_F(RubyWatchdogTest, AQuitSignalInterruptsEndlessScripts) {
    script::watchdog::SetTimeLimit(script::watchdog::kDefaultTimeLimitMs);
    for (const char* code : kEndless) {
        mark_ = log_.Lines().size();
        std::thread signal([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            kill(getpid(), SIGTERM);
        });
        const Clock::time_point start = Clock::now();
        EXPECT_TRUE(IsNil(engine_->Eval(code))) << code;
        const Clock::duration took = Clock::now() - start;
        EXPECT_GE(took, std::chrono::milliseconds(kQuitGraceMs)) << code;
        EXPECT_LT(took, std::chrono::milliseconds(script::watchdog::kDefaultTimeLimitMs)) << code;
        signal.join();
        ExpectOnlyErrors(kQuitting, code);
        EXPECT_TRUE(os::IsQuitRequested());
        os::ForgetQuitRequest();
    }
}

// After a quit signal the handler under way runs on for a grace of its own
// time, however long it waits for files meanwhile, so that the player's last
// change is saved whole; one that runs on past the grace is cut, and every
// script after it at once.
TEST_F(RubyWatchdogTest, AfterAQuitSignalTheHandlerUnderWayHasAGrace) {
    script::watchdog::SetTimeLimit(script::watchdog::kDefaultTimeLimitMs);
    script::watchdog::SetFileWorkLimit(script::watchdog::kDefaultFileWorkLimitMs);
    const struct {
        const char* code;
        // Cut once that much of its own time, or of waiting for files, had
        // passed; 0: it runs to its end.
        uint32_t cut_after_ms;
    } cases[] = {
        {"test_quit_signal; test_quick_game_call; log('finished')", 0},
        {"test_quit_signal; 2.times { test_file_work_game_call }; test_quick_game_call; "
         "log('finished')",
         0},
        {"test_quit_signal; loop { test_quick_game_call }", kQuitGraceMs},
        {"test_quit_signal; loop { }", kQuitGraceMs},
        {"test_quit_signal; loop { test_file_work_game_call }", kQuitGraceFileWorkMs},
    };
    for (const auto& c : cases) {
        mark_ = log_.Lines().size();
        const Clock::time_point start = Clock::now();
        engine_->Eval(c.code);
        if (c.cut_after_ms == 0) {
            EXPECT_TRUE(LoggedSinceMark("finished")) << c.code;
            EXPECT_TRUE(Errors().empty()) << c.code;
        } else {
            EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(c.cut_after_ms)) << c.code;
            EXPECT_EQ(Errors(), std::vector<std::string>{kQuitting}) << c.code;
            mark_ = log_.Lines().size();
            engine_->Eval("test_quick_game_call; log('late')");
            EXPECT_EQ(Errors(), std::vector<std::string>{kQuitting}) << c.code;
            EXPECT_FALSE(log_.Has("late")) << c.code;
        }
        os::ForgetQuitRequest();
    }
}

TEST_F(RubyWatchdogTest, CodeWithinTheLimitRunsToItsEnd) {
    EXPECT_EQ(engine_->Eval("sleep 0.05; 7")->ToInt(), 7);
    // Each call into the interpreter has a clock of its own.
    for (int call = 0; call < 3; ++call) {
        EXPECT_EQ(engine_->Eval("sleep 0.15; 8")->ToInt(), 8);
    }
    EXPECT_TRUE(Errors().empty());
}

// Time in a game call counts: a call that holds the game too long is
// interrupted when it returns to the script. Presented frames show the game
// alive and start the clock again, however long the call takes.
TEST_F(RubyWatchdogTest, GameCallsCountUnlessTheyPresentFrames) {
    EXPECT_TRUE(IsNil(engine_->Eval("test_slow_game_call; log('rescued')")));
    EXPECT_EQ(Errors(), std::vector<std::string>{kOverran});
    EXPECT_FALSE(log_.Has("rescued"));

    mark_ = log_.Lines().size();
    EXPECT_EQ(engine_->Eval("test_presenting_game_call; sleep 0.1; test_presenting_game_call; 1")
                  ->ToInt(),
              1);
    EXPECT_TRUE(Errors().empty());

    // After the last frame the clock runs again.
    EXPECT_TRUE(IsNil(engine_->Eval("test_presenting_game_call; loop { }")));
    EXPECT_EQ(Errors(), std::vector<std::string>{kOverran});
}

// Waiting for files does not count towards the limit, however long each
// wait; summed over the game calls between two presented frames, it has a
// bound of its own, so a loop of loads still ends.
TEST_F(RubyWatchdogTest, FileWorkCountsOnlyTowardsItsOwnBound) {
    // Each wait twice the limit; more than the bound in all, but not between
    // two frames.
    const char* const waits =
        "3.times { 2.times { test_file_work_game_call }; "
        "test_presenting_game_call }; 1";
    EXPECT_EQ(engine_->Eval(waits)->ToInt(), 1);
    EXPECT_TRUE(Errors().empty());

    const Clock::time_point start = Clock::now();
    EXPECT_TRUE(IsNil(engine_->Eval("loop { test_file_work_game_call }; log('rescued')")));
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(kFileWorkLimitMs));
    EXPECT_EQ(Errors(), std::vector<std::string>{kWaitedOnFiles});
    EXPECT_FALSE(log_.Has("rescued"));
    EXPECT_EQ(engine_->Eval("2 + 3")->ToInt(), 5);
}

// Memory is the interpreter's business; its failure is an error like any other.
TEST_F(RubyWatchdogTest, ScriptRunningOutOfMemoryLeavesTheEngineUsable) {
    EXPECT_TRUE(IsNil(engine_->Eval("'x' * 2**40")));
    EXPECT_EQ(Errors(), std::vector<std::string>{"EngineRuby: failed to allocate memory"});
    EXPECT_EQ(engine_->Eval("'ab' * 2")->ToString(), "abab");
}

std::string EscapedForRegex(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) {
            escaped += '\\';
        }
        escaped += c;
    }
    return escaped;
}

struct DefendedCase {
    const char* code;
    // The call the line names: the innermost one that holds the game.
    const char* named;
    // What it went on with past its interrupt.
    const char* past = "went on 200";
};

// A script that survives its interrupt (it rescues it, or takes the signal's
// trap away) ends the game a limit later, with a line naming it and a
// failure code, rather than holding it for good.
TEST_F(RubyWatchdogTest, AScriptSurvivingItsInterruptEndsTheGame) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Once due, every game call's return raises, so a loop of them spends most
    // of its time rescuing; a signalled interrupt landing inside the rescue
    // clause itself escapes one begin, which would end the script for real.
    // The second begin keeps those cases defended.
    const DefendedCase cases[] = {
        {"begin; loop { }; rescue Exception; retry; end", nullptr},
        {"begin; begin; loop { test_quick_game_call }; rescue Exception; retry; end; "
         "rescue Exception; retry; end",
         nullptr},
        {"begin; begin; test_slow_game_call while true; rescue Exception; retry; end; "
         "rescue Exception; retry; end",
         nullptr},
        {"Signal.trap('USR2') { }; loop { }", nullptr},
        {"trap('USR2', 'IGNORE'); loop { }", nullptr},
        {"trap('USR2', 'SYSTEM_DEFAULT'); loop { }", nullptr},
        {"test_game_call_running('begin; loop { }; rescue Exception; retry; end')",
         "begin; loop { }; rescue Exception; retry; end"},
        // The frames it shows after its interrupt do not excuse it.
        {"loop { begin; loop { }; rescue Exception; end; test_presenting_game_call }", nullptr},
        {"begin; begin; loop { test_file_work_game_call }; rescue Exception; retry; end; "
         "rescue Exception; retry; end",
         nullptr, "waited on files for 2000"},
    };
    for (const DefendedCase& c : cases) {
        const std::string named = c.named == nullptr ? c.code : c.named;
        EXPECT_EXIT(engine_->Eval(c.code), testing::ExitedWithCode(1),
                    EscapedForRegex("EngineRuby: code \"" + named + "\" " + c.past +
                                    " ms past its interrupt: the game ends"))
            << c.code;
    }
}

}  // namespace
