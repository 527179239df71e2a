#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "gui/root_window.h"
#include "script/ruby_watchdog.h"
#include "support/loader_folder.h"
#include "support/stalling_source.h"

namespace {

constexpr uint32_t kLimitMs = 300;
const std::string kOverran = "EngineRuby: script ran for more than 300 ms: interrupted";
constexpr uint32_t kFileWorkLimitMs = 1000;
const std::string kWaitedOnFiles =
    "EngineRuby: script waited on files for more than 1000 ms: interrupted";

// The game with a short script time limit, so that its cases take moments.
class HeldFrameTest : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        script::watchdog::SetTimeLimit(kLimitMs);
        script::watchdog::SetFileWorkLimit(kFileWorkLimitMs);
    }
    void TearDown() override {
        script::watchdog::SetTimeLimit(script::watchdog::kDefaultTimeLimitMs);
        script::watchdog::SetFileWorkLimit(script::watchdog::kDefaultFileWorkLimitMs);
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

// Every screen load requests its pictures anew. A loop of loads of a screen
// whose picture the disk is slow to give spends next to nothing of its own
// time, but its waits for the files add up to the bound of file work, where
// it is cut off; the game goes on.
TEST_F(HeldFrameTest, ALoopOfLoadsWaitingOnSlowPicturesIsCutOffAtTheFileWorkBound) {
    testsupport::LoadThrough(core::ptr<io::Loader::Source>(new testsupport::StallingSource(
        {"data/gfx/slow.png"}, std::chrono::milliseconds(kLimitMs / 2))));
    Write("data/gfx/slow.png", "slow picture");
    Write("data/gui/slow.xml",
          "<gui><image id='slow' texture='data/gfx/slow.png' w='10' h='10'/></gui>");
    app_->StartUp();
    mark_ = log_.Lines().size();
    Eval("loop { gui_load('data/gui/slow.xml') }; log('rescued')");
    EXPECT_LT(Find(kWaitedOnFiles), log_.Lines().size());
    EXPECT_EQ(Find(kOverran), log_.Lines().size());
    EXPECT_FALSE(log_.Has("rescued"));
    app_->Step();
    EXPECT_EQ(gui::RootWindow::Instance()->screen_names,
              std::vector<std::string>{"data/gui/slow.xml"});
}

}  // namespace
