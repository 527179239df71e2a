#include "lumo_gui/powerup_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/effect_layer.h"
#include "lumo/powerup_set.h"
#include "powerup_button_fixture.h"

namespace guitest {
namespace {

using gui::PowerupButton;
using Strings = std::vector<std::string>;

// The rectangles of the three effects centred on the button at (252, 371),
// and of the mouse effect at the pointer.
const char kReady[] = "247 366 257 376";
const char kNotReady[] = "246 365 258 377";

TEST_F(PowerupButtonTest, ThePicturesFollowTheLevelTheChargeAndTheClickState) {
    ShowButton();
    // Not owned: the locked slot.
    EXPECT_EQ(Pictures(), Strings({"gfx/unavailable.png 1"}));

    Own(1, 2000);
    struct Step {
        uint32_t time;
        Strings shown;
        bool wipe;
    };
    const Step steps[] = {
        // Level 0 charging: the empty slot, the level's back and its front
        // through the wipe; nothing is usable yet.
        {2000, {"gfx/disabled.png 1", "gfx/back0.png 1", "gfx/front0.png 1"}, true},
        {2600, {"gfx/disabled.png 1", "gfx/back0.png 1", "gfx/front0.png 1"}, true},
        // Level 1 charging: level 0 is usable and shows its ring.
        {3300, {"gfx/back1.png 1", "gfx/front1.png 1", "gfx/normal0.png 1"}, true},
        // Fully charged: the whole front and the ring of the same level.
        {4500, {"gfx/back1.png 1", "gfx/front1.png 1", "gfx/normal1.png 1"}, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.time);
        ChargeTo(step.time);
        EXPECT_EQ(Pictures(), step.shown);
        EXPECT_EQ(CallsStartingWith(Drawn(), "BeginStencilWrite").size(), step.wipe ? 1u : 0u);
    }
    MoveTo(250, 370);
    EXPECT_EQ(Pictures().back(), "gfx/active1.png 1");
    Press();
    EXPECT_EQ(Pictures().back(), "gfx/pressed1.png 1");
    Release();
    MoveTo(10, 10);
    EXPECT_EQ(Pictures().back(), "gfx/normal1.png 1");
}

TEST_F(PowerupButtonTest, TheWipeDrawsAStencilThenTheFrontThroughIt) {
    ShowButton();
    Own(0, 2000);
    ChargeTo(2300);  // a quarter
    const Strings drawn = Drawn();
    Strings wipe;
    for (const std::string& call : drawn) {
        const bool stencil = call.find("Stencil") != std::string::npos;
        if (stencil || call.rfind("SetBlendMode", 0) == 0 || call.rfind("DrawTriangle", 0) == 0 ||
            call.rfind("DrawTile", 0) == 0) {
            wipe.push_back(call.substr(0, call.find(' ')) +
                           (call.rfind("SetBlendMode", 0) == 0 ? call.substr(call.find(' ')) : ""));
        }
    }
    // In the button's parent's coordinates, under the panel's translation.
    EXPECT_EQ(wipe,
              Strings({"DrawTile", "DrawTile", "ClearStencil", "EnableStencil", "BeginStencilWrite",
                       "SetBlendMode 3", "DrawTriangle", "DrawTriangle", "DrawTriangle",
                       "BeginStencilTest", "SetBlendMode 1", "DrawTile", "DisableStencil"}));
    // From the centre, one and a half heights straight up, then a sixth of a
    // turn clockwise, in white.
    const std::string first = CallsStartingWith(drawn, "DrawTriangle ")[0];
    EXPECT_EQ(first.rfind("DrawTriangle 52 71 52 -13 94 -1.74", 0), 0u) << first;
    EXPECT_EQ(first.substr(first.size() - 8), " 1 1 1 1") << first;
}

TEST_F(PowerupButtonTest, EachFinishedLevelPlaysTheReadyEffectOnceOnTheButton) {
    ShowButton();
    Own(1, 2000);
    const std::pair<uint32_t, size_t> steps[] = {
        {2000, 0},
        {2600, 0},
        // Level 0 done: the level rose although the fill fell back to 0.
        {3300, 1},
        {3400, 1},
        // Level 1 done.
        {4500, 2},
        {4600, 2},
        {9000, 2},
    };
    for (const auto& [time, played] : steps) {
        SCOPED_TRACE(time);
        ChargeTo(time);
        EXPECT_EQ(EffectsDrawn(), Strings(played, kReady));
    }
}

TEST_F(PowerupButtonTest, APressWhenChargedPicksThePowerupAndSetsTheMouseEffect) {
    ShowButton();
    Own(1, 2000);
    ChargeTo(3300);
    effects::EffectLayer::Destroy();  // the ready effect
    MoveTo(240, 360);
    // The right button activates too; only a left click also clicks.
    Press(1);
    Release(1);
    EXPECT_EQ(Global("$pressed"), "[\"activate\"]");
    EXPECT_EQ(lumo::PowerupSet::Instance()->GetSelected(), "remove_row");
    EXPECT_EQ(EffectsDrawn(), Strings({"233 353 247 367"}));
    EXPECT_EQ(LinesStartingWith("STTARTING MOUSE EFFECT").size(), 1u);

    // A second press replaces the mouse effect, which then follows the pointer.
    lumo::PowerupSet::Instance()->Select("");
    Press();
    Release();
    EXPECT_EQ(Global("$pressed"), "[\"activate\", \"activate\", \"click\"]");
    EXPECT_EQ(lumo::PowerupSet::Instance()->GetSelected(), "remove_row");
    MoveTo(300, 200);
    effects::EffectLayer::Instance()->Update();
    EXPECT_EQ(EffectsDrawn(), Strings({"293 193 307 207"}));
}

TEST_F(PowerupButtonTest, APressWhenNotChargedPlaysTheNotReadyEffect) {
    ShowButton();
    Own(0, 2000);
    ChargeTo(2100);
    Click(250, 370);
    EXPECT_EQ(Global("$pressed"), "[\"click\"]");
    EXPECT_EQ(lumo::PowerupSet::Instance()->GetSelected(), "");
    EXPECT_EQ(EffectsDrawn(), Strings({kNotReady}));
    EXPECT_TRUE(LinesStartingWith("STTARTING MOUSE EFFECT").empty());
}

TEST_F(PowerupButtonTest, TheButtonFollowsThePowerupSet) {
    ShowButton();
    PowerupButton& button = Find<PowerupButton>("panel/button");
    // Not owned: presses do nothing.
    Click(250, 370);
    EXPECT_EQ(EffectsDrawn(), Strings());
    EXPECT_EQ(Global("$pressed"), "[\"click\"]");
    // Bought later: the next frame shows it.
    Own(0, 2000);
    Frame();
    EXPECT_TRUE(button.owned_powerup);
    EXPECT_EQ(Pictures()[0], "gfx/disabled.png 1");
    // Sold: the button keeps showing what it held.
    lumo::PowerupSet::Instance()->Parse("");
    Frame();
    EXPECT_TRUE(button.owned_powerup);
    EXPECT_EQ(Pictures()[0], "gfx/disabled.png 1");
}

TEST_F(PowerupButtonTest, TheAliasMakesTheSameButtonAndMissingPicturesAreSkipped) {
    Show(
        "<gui><powerupbutton id='alias' powerup='remove_row' x='0' y='0' w='56' h='56'>"
        "<disabled texture='gfx/disabled.png'/></powerupbutton>"
        "<powerup_button id='bare' x='100' y='0' w='56' h='56'/></gui>");
    EXPECT_EQ(Pictures(), Strings({"gfx/disabled.png 1"}));
    Own(0, 2000);
    Frame();
    // No level pictures: only the empty slot at level 0.
    EXPECT_EQ(Pictures(), Strings({"gfx/disabled.png 1"}));
    EXPECT_TRUE(CallsStartingWith(Drawn(), "BeginStencilWrite").empty());
}

}  // namespace
}  // namespace guitest
