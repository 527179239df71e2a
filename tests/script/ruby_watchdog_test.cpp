#include "script/ruby_watchdog.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "os/quit_signals.h"
#include "script/global_boundary.h"
#include "script/global_arguments.h"
#include "script/ruby_fixture.h"

namespace {

using scripttest::RubyTest;

constexpr uint32_t kLimitMs = 200;
const std::string kOverran = "EngineRuby: script ran for more than 200 ms: interrupted";

script::EngineRuby* Engine() {
    return script::EngineRuby::Start();
}

// A game call that takes longer than the limit, as a preload does.
VALUE SlowGameCall(const VALUE*) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2 * kLimitMs));
    return Qnil;
}

// A game call that runs the given code through the engine, as a screen
// load runs the new screen's "on_load", then takes its time.
VALUE GameCallRunning(const VALUE* arguments) {
    Engine()->Eval(script::TextArgument(arguments[0]));
    return SlowGameCall(arguments);
}

class RubyWatchdogTest : public RubyTest {
protected:
    static void SetUpTestSuite() {
        Engine();
        script::DefineGlobal<0, SlowGameCall>("test_slow_game_call");
        script::DefineGlobal<1, GameCallRunning>("test_game_call_running");
    }
    void SetUp() override {
        RubyTest::SetUp();
        script::watchdog::SetTimeLimit(kLimitMs);
    }
    void TearDown() override {
        script::watchdog::SetTimeLimit(script::watchdog::kDefaultTimeLimitMs);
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
    size_t mark_ = 0;
};

// Code that never ends by itself is cut off inside the interpreter, whatever
// it waits in; the interpreter then runs the next code as before.
TEST_F(RubyWatchdogTest, CodeRunningPastTheLimitIsInterruptedAndTheNextRuns) {
    const char* endless[] = {
        "loop { }",
        "while true; end",
        "sleep 1000",
        "def spin; loop { }; end; spin",
        // An ordinary rescue does not swallow it.
        "begin; loop { }; rescue => e; end; log('rescued')",
    };
    for (const char* code : endless) {
        mark_ = log_.Lines().size();
        EXPECT_TRUE(IsNil(engine_->Eval(code))) << code;
        EXPECT_EQ(Errors(), std::vector<std::string>{kOverran}) << code;
        EXPECT_EQ(engine_->Eval("2 + 3")->ToInt(), 5) << code;
    }
}

TEST_F(RubyWatchdogTest, CodeWithinTheLimitRunsToItsEnd) {
    EXPECT_EQ(engine_->Eval("sleep 0.05; 7")->ToInt(), 7);
    EXPECT_TRUE(Errors().empty());
}

// A game call stops the clock of the code that made it: a preload started
// from a handler runs for minutes and is never cut off. Code run from inside
// the call has a clock of its own.
TEST_F(RubyWatchdogTest, TimeInsideGameCallsDoesNotCount) {
    EXPECT_EQ(engine_->Eval("test_slow_game_call; test_slow_game_call; 1")->ToInt(), 1);
    EXPECT_TRUE(Errors().empty());

    EXPECT_EQ(engine_->Eval("test_game_call_running('loop { }'); log('caller went on'); 2")->ToInt(),
              2);
    EXPECT_EQ(Errors(), std::vector<std::string>{kOverran});
    EXPECT_EQ(log_.Lines().back(), "caller went on");

    // The caller's own time, split by a call longer than the limit, is
    // still counted.
    mark_ = log_.Lines().size();
    EXPECT_TRUE(IsNil(engine_->Eval("sleep 0.15; test_slow_game_call; loop { }")));
    EXPECT_EQ(Errors(), std::vector<std::string>{kOverran});
}

// Memory is the interpreter's business; its failure is an error like any other.
TEST_F(RubyWatchdogTest, ScriptRunningOutOfMemoryLeavesTheEngineUsable) {
    EXPECT_TRUE(IsNil(engine_->Eval("'x' * 2**40")));
    EXPECT_EQ(Errors(), std::vector<std::string>{"EngineRuby: failed to allocate memory"});
    EXPECT_EQ(engine_->Eval("'ab' * 2")->ToString(), "abab");
}

// A quit signal cuts running code short at once, long before the limit.
TEST_F(RubyWatchdogTest, AQuitSignalInterruptsRunningCode) {
    script::watchdog::SetTimeLimit(script::watchdog::kDefaultTimeLimitMs);
    os::InstallQuitSignals();
    std::thread signal([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        kill(getpid(), SIGTERM);
    });
    EXPECT_TRUE(IsNil(engine_->Eval("loop { }")));
    signal.join();
    EXPECT_EQ(Errors(), std::vector<std::string>{
                            "EngineRuby: script interrupted: the game is quitting"});
    EXPECT_TRUE(os::IsQuitRequested());
}

}  // namespace
