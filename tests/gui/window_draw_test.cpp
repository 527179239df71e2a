/*
 * Tests how windows draw by loading screen files through the GuiTest fixture, calling Draw, and
 * comparing the render calls recorded in render_.calls with expected strings. The tests cover clip
 * and world push/pop pairs, child offsets, the lod range check, alpha modulation, and creation
 * animations timed by the fixture clock. TileAlphas pulls the alpha of each tile out of the
 * recorded calls, so tests can check fading without matching whole call lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "gui/container.h"
#include "gui/window.h"
#include "gui_fixture.h"
#include "render/render.h"

namespace guitest {
namespace {

using WindowPtr = core::ptr<gui::Window>;

// The record of a world multiplied by a move.
std::string Moved(float x, float y) {
    // Expected records must match the recorded text exactly; %g prints 100.0 as "100" and 0 as
    // "0", and the move sits in the fourth column of a row-major matrix.
    char text[96];
    std::snprintf(text, sizeof(text), "MultiplyWorld 1 0 0 %g 0 1 0 %g 0 0 1 0 0 0 0 1", x, y);
    return text;
}

class WindowDrawTest : public GuiTest {};

TEST_F(WindowDrawTest, ChildrenDrawOldestFirstInTheirParentsCoordinates) {
    core::ptr<gui::Container> screen = Load("draw.xml");
    screen->Draw();
    // The screen clip wraps everything, and each window pushes its own world before its tile; the
    // panel's green tile at (10, 10) is drawn inside a world moved by the panel's corner (100,
    // 50).
    const std::vector<std::string> expected = {
        "PushClip",
        "SetClipRect 0 0 800 600",
        "PushWorld",
        Moved(0, 0),
        "DrawTile 0 0 100 100 colour 1 0 0 1",
        "PushWorld",  // panel: no clip, children moved by its corner
        Moved(100, 50),
        "DrawTile 10 10 30 30 colour 0 1 0 1",
        "PopWorld",
        "DrawTile 0 0 100 100 colour 0 0 1 1",
        "PopWorld",
        "PopClip",
    };
    EXPECT_EQ(expected, render_.calls);
}

TEST_F(WindowDrawTest, HiddenWindowsAndEmptyWindowsDrawNothingOfTheirOwn) {
    core::ptr<gui::Container> screen = Load("draw.xml");
    screen->FindChild("panel")->visible = false;
    screen->FindChild("front")->visible = false;
    // With both children hidden and the screen clip off, only the root's own world and red tile
    // remain.
    screen->clip = false;
    screen->Draw();
    EXPECT_EQ((std::vector<std::string>{"PushWorld", Moved(0, 0),
                                        "DrawTile 0 0 100 100 colour 1 0 0 1", "PopWorld"}),
              render_.calls);

    render_.calls.clear();
    // A window built without a screen file is expected to record no calls at all.
    gui::Window empty("empty", math::Rect(5, 5, 10, 10));
    empty.Draw();
    EXPECT_TRUE(render_.calls.empty());
}

TEST_F(WindowDrawTest, LevelOfDetailRangeDecidesWhetherASubtreeDraws) {
    struct Case {
        uint32_t lod;
        uint32_t max_lod;
        int32_t level;
        bool drawn;
    };
    // A subtree draws only when lod <= level <= max_lod: {5, 10, 4} fails because 4 < 5, and {0,
    // 4, 5} fails because 5 > 4.
    const Case cases[] = {
        {0, 10, 0, true}, {0, 10, 10, true}, {0, 10, 11, false}, {5, 10, 5, true},
        {5, 10, 4, false}, {0, 4, 4, true}, {0, 4, 5, false},
        // Compared without sign: a negative level lies above every range.
        {0, 10, -1, false},
    };
    for (const Case& c : cases) {
        core::ptr<gui::Container> screen = Load("draw.xml");
        screen->lod = c.lod;
        screen->max_lod = c.max_lod;
        // The level is set on the render singleton, so each case sets it again rather than relying
        // on the previous iteration.
        render::Render::Instance()->SetLod(c.level);
        render_.calls.clear();
        screen->Draw();
        EXPECT_EQ(c.drawn, !render_.calls.empty()) << c.lod << " " << c.max_lod << " " << c.level;
    }
}

TEST_F(WindowDrawTest, OnlyAnAlphaOtherThanOneIsModulated) {
    // The comparison with 1.0 is exact, so 0.999, 1.5 and 0 all push modulation.
    for (float alpha : {1.0f, 0.999f, 1.5f, 0.0f}) {
        core::ptr<gui::Container> screen = Load("draw.xml");
        // Clip is turned off so that a modulation push, if any, is the first call rather than
        // following PushClip.
        screen->clip = false;
        screen->current_state.alpha = alpha;
        render_.calls.clear();
        screen->Draw();
        const bool modulated = alpha != 1.0f;
        EXPECT_EQ(modulated, render_.calls.front() == "PushModulation") << alpha;
        EXPECT_EQ(modulated, render_.calls.back() == "PopModulation") << alpha;
    }
}

TEST_F(WindowDrawTest, OwnTransformAndClipBracketTheDrawing) {
    core::ptr<gui::Container> screen = Load("draw.xml");
    screen->SetTransform(math::Matrix4::Translation(3, 4, 0));
    screen->FindChild("panel")->visible = false;
    screen->FindChild("front")->visible = false;
    screen->Draw();
    // The screen's own translation (3, 4) is multiplied in its outer world, while the red tile's
    // window still pushes its own world moved by (0, 0).
    EXPECT_EQ((std::vector<std::string>{"PushClip", "SetClipRect 0 0 800 600", "PushWorld",
                                        Moved(3, 4), "PushWorld", Moved(0, 0),
                                        "DrawTile 0 0 100 100 colour 1 0 0 1", "PopWorld",
                                        "PopWorld", "PopClip"}),
              render_.calls);
}

// The alpha each tile reached the screen with, in drawing order.
std::vector<float> TileAlphas(const std::vector<std::string>& calls) {
    std::vector<float> alphas;
    for (const std::string& call : calls) {
        // Only calls starting with "DrawTile" count; the last space-separated token of "colour r g
        // b a" is the alpha.
        if (call.compare(0, 8, "DrawTile") == 0) {
            alphas.push_back(std::stof(call.substr(call.rfind(' ') + 1)));
        }
    }
    return alphas;
}

TEST_F(WindowDrawTest, AWindowFadingInLeavesItsParentsAlphaToTheSiblingsAfterIt) {
    core::ptr<gui::Container> screen = Load("fade_in.xml");
    // A switch time of 0 applies the "faded" state at once, so its parent alpha of 0.5 is in force
    // for this draw.
    screen->SetState("faded", 0);
    screen->Draw();
    // The animation starts at 0.2 of the parent's 0.5; the sibling drawn
    // after it is back at the parent's own alpha.
    const std::vector<float> alphas = TileAlphas(render_.calls);
    ASSERT_EQ(3u, alphas.size());
    EXPECT_FLOAT_EQ(0.5f, alphas[0]);
    // 0.2 of the parent's 0.5 gives 0.1; the tolerance allows for float and timing rounding.
    EXPECT_NEAR(0.1f, alphas[1], 0.002f);
    EXPECT_FLOAT_EQ(0.5f, alphas[2]);
    // No modulation flag may remain on after the draw, so every push must have been popped.
    EXPECT_FALSE(render_.modulation.IsColorOn());
    EXPECT_FALSE(render_.modulation.IsAlphaOn());
}

TEST_F(WindowDrawTest, CreationAnimationRunsFromTheFirstDrawAboutTheWindowsCentre) {
    core::ptr<gui::Container> screen = Load("fade_in.xml");
    WindowPtr appearing = screen->FindChild("panel/appearing");
    SetTime(5000);  // loaded long ago, never drawn: the animation waits
    screen->Draw();
    EXPECT_TRUE(appearing->creation_started);
    EXPECT_EQ(5000u, appearing->creation_start);
    // The world is moved to the window's centre (40, 10), scaled by the animation's identity scale
    // at time 0, then moved back, which scales the window about its centre.
    const std::vector<std::string> around = {"PushWorld", Moved(40, 10),
                                             "MultiplyWorld 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1",
                                             Moved(-40, -10)};
    auto first = std::search(render_.calls.begin(), render_.calls.end(), around.begin(),
                             around.end());
    EXPECT_NE(render_.calls.end(), first);

    SetTime(5500);
    render_.calls.clear();
    screen->Draw();
    // Half a second after the first draw, the animated tile's expected alpha is 0.6.
    EXPECT_NEAR(0.6f, TileAlphas(render_.calls)[1], 0.002f);

    // Restarting reaches every descendant; the next draw starts anew.
    screen->RestartCreationAnimation();
    EXPECT_FALSE(appearing->creation_started);
    SetTime(6000);
    render_.calls.clear();
    screen->Draw();
    // The restart cleared creation_started, so this draw records 6000 as the new start, and the
    // alpha is back at the start value 0.2.
    EXPECT_EQ(6000u, appearing->creation_start);
    EXPECT_NEAR(0.2f, TileAlphas(render_.calls)[1], 0.002f);
}

TEST_F(WindowDrawTest, ACreationAnimationFromItsOwnFilePlaysAsOneWrittenInPlace) {
    const std::string keys =
        "<key tm='0'><scale x='1' y='1'/><color value='FFFFFF33'/></key>"
        "<key tm='1000'><scale x='1' y='1'/><color value='FFFFFFFF'/></key>";
    // The same key text is written to a file and embedded inline, so the two probes differ only in
    // where their animation comes from.
    dir_.Write("anim/fade.xml", "<animation>" + keys + "</animation>");
    core::ptr<gui::Container> screen = LoadText(
        "<gui><probe id='in_place' w='40' h='20'><on_create_animation>" + keys +
        "</on_create_animation></probe>"
        "<probe id='from_file' y='30' w='40' h='20'>"
        "<on_create_animation filename='anim/fade.xml'/></probe></gui>");
    // If the file failed to load, no animation would be attached and the alpha comparison below
    // would pass vacuously.
    ASSERT_TRUE(screen->FindChild("from_file")->creation_animation);
    SetTime(5000);
    screen->Draw();
    SetTime(5500);
    render_.calls.clear();
    screen->Draw();
    const std::vector<float> alphas = TileAlphas(render_.calls);
    ASSERT_EQ(2u, alphas.size());
    // Both probes are first drawn at 5000, so at 5500 both are halfway through their keys; equal
    // alphas show the file-based animation plays like the inline one.
    EXPECT_NEAR(0.6f, alphas[0], 0.002f);
    EXPECT_FLOAT_EQ(alphas[0], alphas[1]);
}

}  // namespace
}  // namespace guitest
