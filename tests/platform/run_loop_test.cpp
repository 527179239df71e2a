/*
 * Tests the run loop that drives an application pass by pass. Each pass takes at most one system
 * event, and input events update the shared input state of keys, buttons and typed characters.
 * Activation, deactivation and quit reach the application's hooks, and then the application steps.
 * A scripted application logs each hook with its pass number and runs a callback after each step,
 * a queued source hands out events in order, and the scripted clock makes quiet spells: 40000 ms
 * without input never goes idle, 50000 ms does.
 */
#include "platform/run_loop.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/application.h"
#include "os/quit_signals.h"
#include "support/scripted_ticks.h"

namespace {

using platform::SystemEvent;

// Writes down its hooks, each with the number of the pass it came in, and
// runs a script after every step.
class ScriptedApplication : public platform::Application {
public:
    void StartUp() override { hooks.push_back("StartUp"); }
    // Counts the pass first, then runs the script before the stop check, so a script can queue
    // events that the next pass takes.
    void Step() override {
        ++pass;
        hooks.push_back("Step " + std::to_string(pass));
        if (after_step) {
            after_step(pass);
        }
        // Stops after last_pass steps unless a quit has stopped the loop earlier.
        if (pass == last_pass) {
            Stop();
        }
    }
    void ShutDown() override { hooks.push_back("ShutDown"); }
    void Quit() override {
        // Notices arrive before the pass's Step raises `pass`, so they are numbered pass + 1 to
        // match the step that follows them.
        hooks.push_back("Quit " + std::to_string(pass + 1));
        Stop();
    }
    void OnActivate() override { hooks.push_back("OnActivate " + std::to_string(pass + 1)); }
    void OnDeactivate() override { hooks.push_back("OnDeactivate " + std::to_string(pass + 1)); }

    // The hooks other than the steps.
    std::vector<std::string> Notices() const {
        std::vector<std::string> notices;
        for (const std::string& hook : hooks) {
            // A prefix test: rfind from position 0 matches only at the start.
            if (hook.rfind("Step", 0) != 0) {
                notices.push_back(hook);
            }
        }
        return notices;
    }

    std::vector<std::string> hooks;
    std::function<void(int)> after_step;
    int pass = 0;
    int last_pass = 1;
};

class QueuedEvents : public platform::EventSource {
public:
    // The callback runs even on an empty queue, letting a test move the clock between the pass's
    // time reading and the taking of its event.
    bool PollEvent(SystemEvent* event) override {
        if (before_take) {
            before_take();
        }
        if (queue.empty()) {
            return false;
        }
        *event = queue.front();
        queue.pop_front();
        return true;
    }

    std::deque<SystemEvent> queue;
    std::function<void()> before_take;
};

class RunLoopTest : public testing::Test {
protected:
    void Run(int passes) {
        // The loop then ends after this many steps unless a quit comes first.
        application.last_pass = passes;
        loop.Run(&application, &events);
    }

    testsupport::ScriptedTicks ticks{1000};
    // Declared before `loop`, which is given its address at construction and writes into it.
    platform::InputState input;
    platform::RunLoop loop{&input};
    ScriptedApplication application;
    QueuedEvents events;
};

// Every kind of input brings the player back from a quiet spell.
class RunLoopIdleTest : public RunLoopTest, public testing::WithParamInterface<SystemEvent::Kind> {};

TEST_P(RunLoopIdleTest, IdleDeactivatesOncePerQuietSpellAndTheNextInputActivates) {
    application.after_step = [this](int pass) {
        ticks.Advance(10000);
        if (pass == 8) {
            // Only the character kind gets a printable code; the other kinds carry 0.
            events.queue.push_back({GetParam(), GetParam() == SystemEvent::kCharacter ? 'a' : 0});
        }
    };
    Run(15);
    // Quiet since pass 1: 50000 ms at pass 6. The input of pass 9 activates
    // again; quiet again by pass 14.
    const std::vector<std::string> expected = {"StartUp", "OnDeactivate 6", "OnActivate 9",
                                               "OnDeactivate 14", "ShutDown"};
    EXPECT_EQ(application.Notices(), expected);
    // The loop ends inactive, since the last notice was a deactivation.
    EXPECT_FALSE(loop.IsActive());
}

INSTANTIATE_TEST_SUITE_P(Inputs, RunLoopIdleTest,
                         testing::Values(SystemEvent::kKeyDown, SystemEvent::kKeyUp,
                                         SystemEvent::kCharacter, SystemEvent::kButtonDown,
                                         SystemEvent::kButtonUp));

TEST_F(RunLoopTest, InputAfterTheFocusWentActivatesOnlyThroughTheSystem) {
    events.queue = {{SystemEvent::kDeactivate, 0},
                    {SystemEvent::kButtonDown, 0},
                    {SystemEvent::kKeyDown, 65},
                    {SystemEvent::kActivate, 0},
                    {SystemEvent::kKeyDown, 66}};
    // The button and key of passes 2 and 3 call no hook, because the focus went through the
    // system; only the kActivate of pass 4 brings it back.
    Run(5);
    const std::vector<std::string> expected = {"StartUp", "OnDeactivate 1", "OnActivate 4",
                                               "ShutDown"};
    EXPECT_EQ(application.Notices(), expected);
}

TEST_F(RunLoopTest, AnActivationAfterAQuietSpellStartsANewOne) {
    application.after_step = [this](int pass) {
        ticks.Advance(10000);
        if (pass == 6) {
            // Queued after step 6, at 51000 ms: the activation is taken on pass 7 and the key on
            // pass 8, at 71000 ms. Fifty seconds after the key is 121000 ms, which is pass 13.
            events.queue = {{SystemEvent::kActivate, 0}, {SystemEvent::kKeyDown, 65}};
        }
    };
    Run(13);
    // The key of pass 8 finds the game active already; quiet from then on.
    const std::vector<std::string> expected = {"StartUp", "OnDeactivate 6", "OnActivate 7",
                                               "OnDeactivate 13", "ShutDown"};
    EXPECT_EQ(application.Notices(), expected);
}

TEST_F(RunLoopTest, KeyStampedAfterThePassReadTheTimeIsNotIdle) {
    events.queue.push_back({SystemEvent::kKeyDown, 32});
    // The key arrives a millisecond after the pass's reading.
    events.before_take = [this] { ticks.Advance(1); };
    // The stamp then lies one millisecond after the pass's own reading, and the loop must not take
    // that for a long quiet spell.
    Run(1);
    EXPECT_EQ(application.Notices(), (std::vector<std::string>{"StartUp", "ShutDown"}));
    EXPECT_TRUE(loop.IsActive());
}

TEST_F(RunLoopTest, EveryActivationCallsTheHookButOnlyTheFirstLossDoes) {
    events.queue = {{SystemEvent::kActivate, 0},
                    {SystemEvent::kActivate, 0},
                    {SystemEvent::kDeactivate, 0},
                    {SystemEvent::kDeactivate, 0}};
    // Both activations call the hook, but the second deactivation finds the game already inactive.
    Run(4);
    const std::vector<std::string> expected = {"StartUp", "OnActivate 1", "OnActivate 2",
                                               "OnDeactivate 3", "ShutDown"};
    EXPECT_EQ(application.Notices(), expected);
}

TEST_F(RunLoopTest, TakesOneEventPerPass) {
    for (char c = 'a'; c < 'a' + 10; ++c) {
        events.queue.push_back({SystemEvent::kCharacter, c});
    }
    std::vector<size_t> queued_after_step;
    application.after_step = [&](int) { queued_after_step.push_back(input.typed_chars.size()); };
    Run(10);
    // All ten characters are queued before the first pass, yet each step sees one more, so each
    // pass takes only one event.
    EXPECT_EQ(queued_after_step, (std::vector<size_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    std::string typed;
    // typed_chars is drained front first, giving the characters in the order they were typed.
    for (; !input.typed_chars.empty(); input.typed_chars.pop()) {
        typed += input.typed_chars.front();
    }
    EXPECT_EQ(typed, "abcdefghij");
}

TEST_F(RunLoopTest, ControlCharactersAreInputButNotText) {
    // Each control character comes 40000 ms after the last input, so only its
    // stamp keeps the loop from going idle.
    application.after_step = [this](int pass) {
        ticks.Advance(40000);
        static const int kControls[] = {8, 9, 10, 13, 27};
        if (pass <= 5) {
            // pass - 1 picks the first control on pass 1 through the fifth on pass 5; pass 6 takes
            // the last one.
            events.queue.push_back({SystemEvent::kCharacter, kControls[pass - 1]});
        }
    };
    Run(6);
    EXPECT_EQ(application.Notices(), (std::vector<std::string>{"StartUp", "ShutDown"}));
    EXPECT_TRUE(input.typed_chars.empty());
}

TEST_F(RunLoopTest, HighCharactersAreQueuedAsTheirByte) {
    events.queue.push_back({SystemEvent::kCharacter, 0xE9});
    Run(1);
    ASSERT_EQ(input.typed_chars.size(), 1u);
    // A code above 127 is stored as its byte, here 0xE9.
    EXPECT_EQ(input.typed_chars.front(), '\xE9');
}

TEST_F(RunLoopTest, ButtonsAreInputButOnlyRecordedOnceAMouseExists) {
    application.after_step = [this](int pass) {
        ticks.Advance(40000);
        if (pass == 1) {
            input.record_buttons = true;
        }
    };
    events.queue = {{SystemEvent::kButtonDown, platform::kLeftButton},
                    {SystemEvent::kButtonDown, platform::kRightButton},
                    {SystemEvent::kButtonUp, platform::kRightButton},
                    {SystemEvent::kButtonDown, platform::kMiddleButton}};
    std::vector<std::array<bool, platform::kMouseButtonCount>> states;
    // Wraps the earlier script so that the button state of each pass is read before the clock
    // moves and before pass 1 turns recording on.
    auto script = application.after_step;
    application.after_step = [&](int pass) {
        states.push_back(input.button_down);
        script(pass);
    };
    Run(4);
    // Pass 1's left press comes before record_buttons is set, so nothing is recorded; afterwards
    // index 1 follows the right button and index 2 the middle one.
    EXPECT_EQ(states[0], (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(states[1], (std::array<bool, 3>{false, true, false}));
    EXPECT_EQ(states[2], (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(states[3], (std::array<bool, 3>{false, false, true}));
    // Every click stamped the time, so 40000 ms apart never went idle.
    EXPECT_EQ(application.Notices(), (std::vector<std::string>{"StartUp", "ShutDown"}));
}

TEST_F(RunLoopTest, KeysSetAndClearTheirState) {
    events.queue = {{SystemEvent::kKeyDown, 37},
                    {SystemEvent::kKeyDown, 255},
                    {SystemEvent::kKeyUp, 37},
                    {SystemEvent::kKeyDown, 0x1234}};
    std::vector<bool> left_down;
    application.after_step = [&](int) { left_down.push_back(input.key_down[37]); };
    Run(4);
    // Key 37 is down after passes 1 and 2 and up from pass 3, and the 0x1234 press of pass 4
    // changes neither 37 nor 255.
    EXPECT_EQ(left_down, (std::vector<bool>{true, true, false, false}));
    EXPECT_TRUE(input.key_down[255]);
}

TEST_F(RunLoopTest, QuitStillStepsItsPassThenShutsDown) {
    events.queue = {{SystemEvent::kNone, 0}, {SystemEvent::kQuit, 0}, {SystemEvent::kKeyDown, 65}};
    Run(100);
    // kNone still uses up pass 1's event. The quit of pass 2 calls Quit before that pass's Step,
    // and the loop then ends, so the key of pass 3 is never taken.
    const std::vector<std::string> expected = {"StartUp", "Step 1", "Quit 2", "Step 2", "ShutDown"};
    EXPECT_EQ(application.hooks, expected);
    EXPECT_FALSE(input.key_down[65]);
}

}  // namespace

// SIGTERM and SIGINT end the game through the same quit as a closed window,
// on the next pass whatever the step was doing.
class RunLoopQuitSignalTest : public RunLoopTest, public testing::WithParamInterface<int> {
protected:
    // Clears the quit request the signal left behind, so it cannot end a later test's loop.
    void TearDown() override { os::ForgetQuitRequest(); }
};

TEST_P(RunLoopQuitSignalTest, QuitsOnTheNextPass) {
    // The handlers must be in place before the step raises the signal.
    os::InstallQuitSignals();
    const int signal_number = GetParam();
    application.after_step = [signal_number](int pass) {
        if (pass == 2) {
            raise(signal_number);
        }
    };
    Run(10);
    const std::vector<std::string> expected = {"StartUp", "Quit 3", "ShutDown"};
    EXPECT_EQ(application.Notices(), expected);
    // Raised during step 2, the signal shows up as the quit of pass 3, which still steps before
    // the loop shuts down.
    EXPECT_EQ(application.pass, 3) << "the pass of the quit still gets its step";
}

INSTANTIATE_TEST_SUITE_P(Signals, RunLoopQuitSignalTest, testing::Values(SIGTERM, SIGINT));
