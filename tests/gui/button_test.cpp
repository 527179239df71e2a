/*
 * Checks how a button's pictures, clicks and caption respond to pointer, key and clock input. The
 * fixture shows a button whose on_click handler increments the script global $clicks. The tests
 * then drive it with the fixture's pointer and time helpers and compare Pictures(), recorded draw
 * calls or $clicks with the expected values. Each expected picture entry is a path followed by its
 * opacity. The style tests write a style file first and check which of its settings win over the
 * element's attributes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gui/button.h"
#include "platform/virtual_keys.h"
#include "render/font_manager.h"
#include "render/ifont.h"
#include "render/text_mesh.h"
#include "script/engine.h"
#include "support/recording_render.h"
#include "widget_fixture.h"

namespace guitest {
namespace {

using gui::Button;
using Strings = std::vector<std::string>;

class ButtonTest : public WidgetTest {
protected:
    // Registers every texture the tests expect to see with Picture, including the style tile, and
    // zeroes $clicks before any button runs its handler.
    ButtonTest() {
        for (const char* look : {"default", "active", "pressed", "disabled", "shadow"}) {
            Picture(std::string("gfx/") + look + ".png");
        }
        Picture("gfx/styled.png");
        script::Engine::Instance()->Eval("$clicks = 0");
    }

    // A button at (100, 100, 300, 150) with every picture of its own.
    void ShowButton(const std::string& attributes) {
        Show(
            "<gui><button id='b' x='100' y='100' w='200' h='50' default='gfx/default.png' "
            "active='gfx/active.png' pressed='gfx/pressed.png' disabled='gfx/disabled.png' "
            "shadow='gfx/shadow.png' " +
            attributes +
            "><handlers><handler name='on_click'>$clicks += 1</handler></handlers>"
            "</button></gui>");
        // Every shown button starts its clock at 1000, so the step times below measure fades from
        // that moment.
        SetTime(1000);
    }
};

TEST_F(ButtonTest, ThePicturesFollowThePointerAndFadeOverTheSwitchTimes) {
    // Leaving fades over switch1 (300) and hovering or releasing fades over switch2 (200), so a
    // picture is half in 100 or 150 time units after the change.
    ShowButton("switch1='300' switch2='200'");
    struct Step {
        uint32_t time;
        std::function<void()> act;
        Strings shown;
    };
    const auto nothing = [] {};
    // The picture fading in is listed after the one under it, at opacity (now − change time) /
    // switch time: for example 1100 − 1000 = 100, and 100 / 200 = 0.5. When that reaches 1, the
    // picture under it is dropped.
    const Step steps[] = {
        {1000, nothing, {"gfx/shadow.png 1", "gfx/default.png 1"}},
        // Hovering fades the hovered picture in over switch2.
        {1000, [&] { MoveTo(150, 120); }, {"gfx/shadow.png 1", "gfx/default.png 1", "gfx/active.png 0"}},
        {1100, nothing, {"gfx/shadow.png 1", "gfx/default.png 1", "gfx/active.png 0.5"}},
        {1200, nothing, {"gfx/shadow.png 1", "gfx/active.png 1"}},
        // Pressing never fades.
        {1250, [&] { Press(); }, {"gfx/shadow.png 1", "gfx/pressed.png 1"}},
        {1250, [&] { Release(); }, {"gfx/shadow.png 1", "gfx/pressed.png 1", "gfx/active.png 0"}},
        {1350, nothing, {"gfx/shadow.png 1", "gfx/pressed.png 1", "gfx/active.png 0.5"}},
        {1450, nothing, {"gfx/shadow.png 1", "gfx/active.png 1"}},
        // Leaving fades the normal picture in over switch1.
        {1500, [&] { MoveTo(50, 50); }, {"gfx/shadow.png 1", "gfx/active.png 1", "gfx/default.png 0"}},
        {1650, nothing, {"gfx/shadow.png 1", "gfx/active.png 1", "gfx/default.png 0.5"}},
        {1800, nothing, {"gfx/shadow.png 1", "gfx/default.png 1"}},
        // A disabled button shows its shadow and its disabled picture alone.
        {1800, [&] { Find<Button>("b").enabled = false; }, {"gfx/shadow.png 1", "gfx/disabled.png 1"}},
    };
    // The clock is set before the action, so an action's fade starts at that step's time, and
    // every expectation is checked after the action at the same time.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.time);
        SetTime(step.time);
        step.act();
        EXPECT_EQ(Pictures(), step.shown);
    }
    // Only the press and release at 1250 happen inside the button, so exactly one click is
    // counted.
    EXPECT_EQ(Global("$clicks"), "1");
}

TEST_F(ButtonTest, AChangeDuringAFadeFadesFromTheStateBeingLeft) {
    ShowButton("switch1='300' switch2='200'");
    MoveTo(150, 120);
    // At 1100 the hovered picture is half faded in (100 of 200) when the pointer leaves.
    SetTime(1100);
    MoveTo(50, 50);
    // The normal picture was the one fading out: now the hovered one is.
    SetTime(1250);
    // The leave fade restarts from fully hovered over switch1: (1250 − 1100) / 300 = 0.5 for the
    // normal picture, with the hovered one drawn at 1 beneath it.
    EXPECT_EQ(Pictures(), Strings({"gfx/shadow.png 1", "gfx/active.png 1", "gfx/default.png 0.5"}));
}

TEST_F(ButtonTest, OnClickRunsOncePerCompletedClick) {
    ShowButton("");
    struct Case {
        const char* name;
        std::function<void()> play;
        const char* clicks;
    };
    // Only a press and release of the default button, both inside, or Enter with the pointer over
    // the button count. A release outside, or a press whose pointer goes out and back before the
    // release, counts nothing.
    const Case cases[] = {
        {"click", [&] { Click(150, 120); }, "1"},
        {"two clicks", [&] { Click(150, 120); Click(160, 130); }, "2"},
        {"right button", [&] { MoveTo(150, 120); Press(1); Release(1); }, "0"},
        {"released outside", [&] { MoveTo(150, 120); Press(); MoveTo(50, 50); Release(); }, "0"},
        {"out and back in", [&] { MoveTo(150, 120); Press(); MoveTo(50, 50); MoveTo(150, 120); Release(); },
         "0"},
        {"enter at the pointer", [&] { MoveTo(150, 120); Tap(platform::kVkEnter); }, "1"},
        {"held down over frames", [&] { MoveTo(150, 120); Press(); Frame(); Frame(); Release(); Frame(); }, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case reshows the button, parks the pointer outside it and zeroes $clicks, so no
        // case sees the previous one's state.
        ShowButton("");
        MoveTo(0, 0);
        script::Engine::Instance()->Eval("$clicks = 0");
        c.play();
        EXPECT_EQ(Global("$clicks"), c.clicks);
    }
}

TEST_F(ButtonTest, AStyleWithAFontGivesTheCaptionAndOverridesTheElement) {
    dir_.Write("styles/big.xml",
               "<style><text_font name='sans_20.xml'/><size x='200' y='50'/>"
               "<tile texture='gfx/styled.png'/><text_color value='ffffff'/>"
               "<text_color_active value='ffff00'/><text_adjust x='0' y='2'/>"
               "<text_adjust_pressed x='1' y='3'/><switch_time1 value='0'/>"
               "<switch_time2 value='50'/></style>");
    // The element's 10×10 size is replaced by the style's 200×50, and the element names only a
    // hovered picture, with no normal one.
    Show(
        "<gui><button id='b' x='100' y='100' w='10' h='10' active='gfx/active.png' text='OK' "
        "switch1='300' switch2='200' style='styles/big.xml'/></gui>");
    Button& button = Find<Button>("b");
    const core::ptr<render::IFont> font = render::FontManager::Instance()->Get("sans_20.xml");
    const float width = font->GetTextWidth("OK");
    // Index 0 is the normal-state caption. Index 1 is the hovered one drawn below, and index 2 is
    // the pressed one whose offsets are checked.
    const render::TextMesh& caption = *button.caption_meshes[0];
    EXPECT_EQ(caption.width, width);
    EXPECT_EQ(button.rect.right, 300.0f);
    EXPECT_EQ(button.rect.bottom, 150.0f);
    // The caption is centred in the 200×50 button, then shifted by text_adjust (0, 2) for the
    // normal state and text_adjust_pressed (1, 3) for the pressed one.
    const float left = 0.5f * (200.0f - width);
    const float top = 0.5f * (50.0f - caption.height);
    EXPECT_EQ(button.caption_offsets[0].x, left);
    EXPECT_EQ(button.caption_offsets[0].y, top + 2.0f);
    EXPECT_EQ(button.caption_offsets[2].x, left + 1.0f);
    EXPECT_EQ(button.caption_offsets[2].y, top + 3.0f);
    // A style switch time of 0 leaves the element's; another replaces it.
    EXPECT_EQ(button.switch_time1, 300u);
    EXPECT_EQ(button.switch_time2, 50u);

    // Without its own hovered picture the style's plain one shows, whatever
    // the element named; the caption of the state is drawn, and the filter
    // it set stays.
    SetTime(1000);
    MoveTo(150, 120);
    // With the style's switch_time2 of 50, the hover fade that began at 1000 is complete at 1050.
    SetTime(1050);
    const Strings drawn = Drawn();
    const Strings captions = CallsStartingWith(drawn, "DrawVertexBuffer");
    ASSERT_EQ(captions.size(), 1u);
    // "DrawVertexBuffer " is 17 characters long, so the search from 17 finds the space after the
    // first argument. That argument must be the address of the hovered caption's vertices.
    EXPECT_EQ(captions[0].substr(0, captions[0].find(' ', 17)),
              "DrawVertexBuffer " +
                  testsupport::RecordingRender::Address(button.caption_meshes[1]->vertices));
    // The last filtering call wins, so the state the caption set must be the one left in place.
    EXPECT_EQ(CallsStartingWith(drawn, "SetFiltering").back(), "SetFiltering 1");
    EXPECT_EQ(Pictures(), Strings({"gfx/styled.png 1"}));
}

TEST_F(ButtonTest, AStyleWithoutAFontContributesNothing) {
    dir_.Write("styles/fontless.xml",
               "<style><size x='20' y='20'/><tile texture='gfx/styled.png'/>"
               "<shadow texture='gfx/styled.png'/><switch_time2 value='50'/></style>");
    Show(
        "<gui><button id='b' x='100' y='100' w='200' h='50' default='gfx/default.png' text='OK' "
        "style='styles/fontless.xml'/></gui>");
    Button& button = Find<Button>("b");
    // The element's width of 200 still gives right = 300, because the style's 20×20 size is
    // ignored.
    EXPECT_EQ(button.rect.right, 300.0f);
    // The element gives no switch2 and the style's 50 is not applied, so the value stays 0.
    EXPECT_EQ(button.switch_time2, 0u);
    EXPECT_TRUE(button.has_caption);
    // The button still has caption text, but without a font no mesh is built for it, and the draw
    // check below finds no caption drawn.
    EXPECT_FALSE(button.caption_meshes[0]);
    const Strings drawn = Drawn();
    EXPECT_TRUE(CallsStartingWith(drawn, "DrawVertexBuffer").empty());
    // Neither the style's tile nor its shadow is drawn: only the element's normal picture shows.
    EXPECT_EQ(Pictures(), Strings({"gfx/default.png 1"}));
}

}  // namespace
}  // namespace guitest
