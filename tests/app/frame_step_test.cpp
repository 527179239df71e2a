#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "effects/effect_layer.h"
#include "platform/run_loop.h"

namespace {

using apptest::Journal;

class FrameStepTest : public apptest::AppTest {};

TEST_F(FrameStepTest, TakesItsTenStepsInOrder) {
    app_->StartUp();
    UseHandMouse();
    mouse_->x = 40;
    mouse_->y = 50;
    effects::EffectLayer::Instance()->Add(core::ptr<effects::Effect>(new apptest::ProbeEffect));
    app_->Step();
    Journal().clear();
    ticks_.Advance(4);  // 4 ms after the last frame: the game time moves, the rest is slept
    app_->Step();
    const std::vector<std::string> expected = {
        "Sleep 6",             // the frame limit, after the clock read the time
        "window update 1004",  // the window tree sees this frame's game time
        "effect update",       // effects after the windows
        "BeginScene",
        "Clear",  // a scene on a clean frame
        "window draw",
        "effect draw",           // effects above the windows
        "mouse update",          // the pointer for the cursor and the next frame
        "DrawTile 40 50 72 82",  // the cursor, last and on top
        "EndScene",
    };
    EXPECT_EQ(Journal(), expected);
}

// Gives no events; the application decides when the loop ends.
class NoEvents : public platform::EventSource {
public:
    bool PollEvent(platform::SystemEvent*) override { return false; }
};

TEST_F(FrameStepTest, ExitFromAHandlerLetsTheFrameFinishAndNoOtherFollows) {
    Eval("$on_update = \"call_functor('exit')\"");
    platform::RunLoop loop(&platform_->Input());
    NoEvents events;
    loop.Run(app_.get(), &events);
    EXPECT_FALSE(app_->IsRunning());
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "BeginScene"), 1);
    ASSERT_FALSE(Journal().empty());
    EXPECT_EQ(Journal().back(), "EndScene");
    EXPECT_NE(std::find(Journal().begin(), Journal().end(), "window draw"), Journal().end());
}

}  // namespace
