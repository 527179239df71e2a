#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "gui/root_window.h"
#include "script/ruby_watchdog.h"

namespace {

constexpr uint32_t kLimitMs = 300;
const std::string kOverran = "EngineRuby: script ran for more than 300 ms: interrupted";

// The game with a short script time limit, so that its cases take moments.
class HeldFrameTest : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        script::watchdog::SetTimeLimit(kLimitMs);
    }
    void TearDown() override {
        script::watchdog::SetTimeLimit(script::watchdog::kDefaultTimeLimitMs);
        AppTest::TearDown();
    }
    // Where the line is in the log since the mark; the log's end when absent.
    size_t Find(const std::string& line) const {
        const auto& lines = log_.Lines();
        return static_cast<size_t>(std::find(lines.begin() + static_cast<long>(mark_), lines.end(),
                                             line) -
                                   lines.begin());
    }
    size_t mark_ = 0;
};

// A per-frame handler that never ends is cut off once it held the frame for
// the limit, whether it loops in its own code or through game calls; the
// game goes on with its next frame.
TEST_F(HeldFrameTest, EndlessFrameHandlersAreInterruptedAndTheNextFrameRuns) {
    Write("data/scripts/found.rb", "$found = ($found || 0) + 1");
    app_->StartUp();
    const char* const endless[] = {
        "loop { }",
        "loop { gui_clear }",
        "loop { log('x') }",
        "loop { require 'missing.rb' }",
        "loop { require 'data/scripts/found.rb' }",
        "loop { gui_push; gui_pop }",
    };
    for (const char* code : endless) {
        SCOPED_TRACE(code);
        Eval(std::string("$frames = 0; $on_update = \"$frames += 1; log('frame ' + $frames.to_s); "
                         "(") +
             code + ") if $frames == 1\"");
        mark_ = log_.Lines().size();
        app_->Step();
        app_->Step();
        const size_t end = log_.Lines().size();
        EXPECT_LT(Find("frame 1"), Find(kOverran));
        EXPECT_LT(Find(kOverran), Find("frame 2"));
        EXPECT_LT(Find("frame 2"), end);
    }
}

// A screen switch presents its loading frames: however long it takes, the
// script that asked for it is not cut off, and goes on after it.
TEST_F(HeldFrameTest, ASwitchThatPresentsFramesIsNotInterruptedHoweverLong) {
    std::string list;
    for (int line = 0; line < 10; ++line) {
        list += "data/gui/a.xml\n";
    }
    Write("data/preload_game", list);
    WriteScreen("data/gui/game.xml");
    app_->StartUp();
    // Ten frames of 50 ms each: more than the limit in all.
    Eval("$loading_on_update = 'sleep 0.05'");
    Eval("call_functor('preload_game'); log('after the switch')");
    EXPECT_TRUE(log_.Has("after the switch"));
    EXPECT_FALSE(log_.HasLineStarting("EngineRuby: script ran"));
    EXPECT_EQ(gui::RootWindow::Instance()->screen_names,
              std::vector<std::string>{"data/gui/game.xml"});
}

}  // namespace
