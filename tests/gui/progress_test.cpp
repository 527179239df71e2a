/*
 * Checks the progress bar bound to the context key "progress": how its front picture is cut to the
 * value, how it animates to a new value, and where its edge effect sits. The fixture gives the bar
 * three pictures and shows it with a front whose uv covers the left half. It reads the fill back
 * from the textured-rect draw calls as a rect and a uv. Each test sets the value through the
 * context, shows the bar and, where time matters, sets the clock before each frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/context.h"
#include "effects/effect.h"
#include "gui/progress.h"
#include "widget_fixture.h"

namespace guitest {
namespace {

using gui::Progress;
using Strings = std::vector<std::string>;

class ProgressTest : public WidgetTest {
protected:
    // Each texture named in ShowBar's markup is handed to the fixture before any bar is shown.
    ProgressTest() {
        Picture("gfx/back.png");
        Picture("gfx/fill.png");
        Picture("gfx/gloss.png");
    }

    // A bar bound to "progress" with a front picture whose uv is the left half.
    void ShowBar(const std::string& geometry, const std::string& more = "") {
        // The front uv spans x from 0 to 0.5, so a full bar shows uv right 0.5 and a value of 0.25
        // shows 0.125.
        Show("<gui><progress id='p' " + geometry +
             " value_key='progress' " + more +
             "><back texture='gfx/back.png'/>"
             "<front texture='gfx/fill.png'><rect x='0' y='0' w='0.5' h='1'/></front>"
             "<shadow texture='gfx/gloss.png'/></progress></gui>");
    }
    void SetValue(const core::Value& value) { core::Context::Instance()->Set("progress", value); }
    // The fill as drawn: its rect and its uv, or nothing.
    Strings Fill() {
        Strings fill;
        // Every DrawTexturedRect call among the drawn calls is reported, and the cases expect the
        // fill to be the only one.
        for (const std::string& call : CallsStartingWith(Drawn(), "DrawTexturedRect ")) {
            // "DrawTexturedRect l t r b colour(4) texture uv(4)": the rect and the uv.
            std::vector<std::string> words;
            size_t start = 0;
            // Splits on single spaces. When find returns npos, the substring takes the rest and
            // start jumps past the end, which stops the loop.
            while (start <= call.size()) {
                const size_t end = call.find(' ', start);
                words.push_back(call.substr(start, end - start));
                start = end == std::string::npos ? call.size() + 1 : end + 1;
            }
            // Words 1 to 4 are the rect and 10 to 13 the uv; the colour (5 to 8) and the texture
            // (9) are left out.
            fill.push_back(words[1] + " " + words[2] + " " + words[3] + " " + words[4] + " uv " +
                           words[10] + " " + words[11] + " " + words[12] + " " + words[13]);
        }
        return fill;
    }
    Progress& Bar() { return Find<Progress>("p"); }
};

TEST_F(ProgressTest, TheFrontPictureIsCutToTheValueFromTheLeftOrTheBottom) {
    struct Case {
        const char* geometry;
        core::Value value;
        Strings fill;
    };
    // The horizontal bar 200 wide at 0.25 ends at 100 + 50 = 150. The vertical bar (h greater than
    // w) keeps its bottom at 210, starts at 10 + 200 * 0.75 = 160, and has uv top 0.75. A value of
    // 1.7 is held to the full bar, and the text "0.5" counts as 0.5.
    const Case cases[] = {
        {"x='100' y='10' w='200' h='20'", core::Value(0.25f), {"100 10 150 30 uv 0 0 0.125 1"}},
        {"x='100' y='10' w='20' h='200'", core::Value(0.25f), {"100 160 120 210 uv 0 0.75 0.5 1"}},
        // A square bar fills from the left.
        {"x='0' y='0' w='100' h='100'", core::Value(0.5f), {"0 0 50 100 uv 0 0 0.25 1"}},
        {"x='0' y='0' w='100' h='10'", core::Value(1.7f), {"0 0 100 10 uv 0 0 0.5 1"}},
        {"x='0' y='0' w='100' h='10'", core::Value("0.5"), {"0 0 50 10 uv 0 0 0.25 1"}},
        {"x='0' y='0' w='100' h='10'", core::Value(-0.2f), {}},
        {"x='0' y='0' w='100' h='10'", core::Value(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.geometry) + " " + c.value.ToString());
        // A fresh context for each case, so no value from the previous case is bound when the bar
        // appears.
        core::Context::Destroy();
        ShowBar(c.geometry);
        SetValue(c.value);
        EXPECT_EQ(Fill(), c.fill);
        // The background covers the bar; the gloss lies over the fill only.
        EXPECT_EQ(Pictures().size(), c.fill.empty() ? 1u : 2u);
    }
}

TEST_F(ProgressTest, ABarShowsItsValueFromItsFirstFrame) {
    // The value exists before the bar does, so even with an animation time the first frame shows
    // it directly.
    SetValue(core::Value(0.5f));
    ShowBar("x='0' y='0' w='100' h='10'", "animation_time='500'");
    EXPECT_FALSE(Bar().animating);
    EXPECT_EQ(Fill(), Strings({"0 0 50 10 uv 0 0 0.25 1"}));
}

TEST_F(ProgressTest, AnAnimatedBarMovesToANewValueOverItsAnimationTime) {
    SetValue(core::Value(0.5f));
    ShowBar("x='0' y='0' w='100' h='10'", "animation_time='500'");
    struct Step {
        uint32_t time;
        float set;  // below 0: nothing set
        float shown;
        bool animating;
    };
    // 0.52 set at 1000 moves 0.02 over 500 ms, so 1125 shows 0.5 + 0.25 * 0.02 = 0.505. At 1250 it
    // would show 0.51, which is within 0.01 of 0.52, so it takes 0.52 and stops. From 2000 towards
    // 1.0, 2250 shows 0.52 + 0.5 * 0.48 = 0.76.
    const Step steps[] = {
        {1000, 0.505f, 0.5f, false},  // within 0.01 of the target: nothing moves
        {1000, 0.52f, 0.5f, true},
        // The whole way takes the animation time; within 0.01 it takes the target.
        {1125, -1.0f, 0.505f, true},
        {1250, -1.0f, 0.52f, false},
        {2000, 1.0f, 0.52f, true},
        {2250, -1.0f, 0.76f, true},
        {2500, -1.0f, 1.0f, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.time);
        SetTime(step.time);
        if (step.set >= 0.0f) {
            SetValue(core::Value(step.set));
        }
        Frame();
        EXPECT_NEAR(Bar().shown_value, step.shown, 1e-5f);
        EXPECT_EQ(Bar().animating, step.animating);
        EXPECT_NEAR(Bar().fill_rect.right, 100.0f * step.shown, 1e-3f);
    }
    // Falling to 0, the fill goes at once while the animation still runs.
    SetValue(core::Value(0.0f));
    SetTime(2100 + 500);
    Frame();
    EXPECT_TRUE(Bar().animating);
    EXPECT_TRUE(Fill().empty());
}

TEST_F(ProgressTest, AnAnimationTimeOf2MsOrLessJumps) {
    // Checked right after SetValue with no frame: 1 and 2 ms show 0.8 at once, while 2.5 ms still
    // shows 0.
    const std::pair<const char*, bool> cases[] = {{"1", false}, {"2", false}, {"2.5", true}};
    for (const auto& [time, animates] : cases) {
        SCOPED_TRACE(time);
        SetValue(core::Value(0.0f));
        ShowBar("x='0' y='0' w='100' h='10'", std::string("animation_time='") + time + "'");
        SetValue(core::Value(0.8f));
        EXPECT_EQ(Bar().animating, animates);
        EXPECT_EQ(Bar().shown_value, animates ? 0.0f : 0.8f);
    }
}

TEST_F(ProgressTest, AHiddenBarCatchesUpByTheClockWhenShownAgain) {
    SetValue(core::Value(0.0f));
    Show("<gui><container id='panel' w='800' h='600'><progress id='p' w='100' h='10' "
         "value_key='progress' animation_time='300'/></container></gui>");
    SetValue(core::Value(1.0f));
    Find<gui::Window>("panel").visible = false;
    SetTime(2000);
    Frame();
    EXPECT_TRUE(Find<Progress>("panel/p").animating);
    Find<gui::Window>("panel").visible = true;
    // Shown again, one frame ends the 300 ms animation at once, since the clock is far past its
    // end.
    Frame();
    EXPECT_EQ(Find<Progress>("panel/p").shown_value, 1.0f);
}

TEST_F(ProgressTest, TheEdgeEffectRidesOnTheFillsMovingEdge) {
    struct Case {
        const char* geometry;
        float value;
        float x, y;
    };
    // The effect sits on the moving edge, centred across the bar: x = 100 + 200 * 0.25 = 150 and y
    // = 10 + 20 / 2 = 20. At 0 it stays at the left edge, 100. The vertical bar puts it at its
    // centre x, 110, and its edge y, 160. The x and y written in spark.xml do not show in these
    // positions.
    const Case cases[] = {
        {"x='100' y='10' w='200' h='20'", 0.25f, 150.0f, 20.0f},
        {"x='100' y='10' w='200' h='20'", 0.0f, 100.0f, 20.0f},
        {"x='100' y='10' w='20' h='200'", 0.25f, 110.0f, 160.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.geometry);
        SetValue(core::Value(c.value));
        ShowBar(c.geometry);
        dir_.Write("spark.xml", "<effect x='5' y='5'/>");
        Show(std::string("<gui><progress id='p' ") + c.geometry +
             " value_key='progress'><effect filename='spark.xml'/></progress></gui>");
        Frame();
        ASSERT_TRUE(Bar().has_effect);
        EXPECT_EQ(Bar().edge_effect->GetX(), c.x);
        EXPECT_EQ(Bar().edge_effect->GetY(), c.y);
    }
}

}  // namespace
}  // namespace guitest
