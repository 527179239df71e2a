/*
 * Checks Number, which shows the integer under its value_key. On each change it counts from the
 * number shown to the new one in a straight line over roto_time, which is 1000 by default. The
 * window takes the size of the digits, aligned on the loaded x. ShownAt drives the clock and a
 * draw, then reads the shown value after checking that the digits mesh matches it.
 */
#include "gui/number.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/context.h"
#include "render/font_manager.h"
#include "render/ifont.h"
#include "render/text_mesh.h"
#include "widget_fixture.h"

namespace guitest {
namespace {

using gui::Number;

class NumberTest : public WidgetTest {
protected:
    NumberTest() { Number::Register(); }

    // A number bound to "game_score" with its anchor at (400, 50).
    Number& ShowNumber(const std::string& attributes) {
        Show(
            "<gui><number id='n' x='400' y='50' w='300' h='80' font='sans_20.xml' "
            "value_key='game_score' " +
            attributes + "/></gui>");
        return Find<Number>("n");
    }

    static void SetScore(uint32_t score) {
        core::Context::Instance()->Set("game_score", core::Value(score));
    }

    // The number shown at time t, checked against the digits drawn.
    uint32_t ShownAt(uint32_t t) {
        SetTime(t);
        Drawn();
        const Number& number = Find<Number>("n");
        EXPECT_TRUE(number.digits);
        if (number.digits) {
            // The digits mesh must hold the shown value's text, measured in the same font.
            EXPECT_EQ(number.digits->width, Width(std::to_string(number.shown)));
        }
        return number.shown;
    }

    static float Width(const std::string& text) {
        return render::FontManager::Instance()->Get("sans_20.xml")->GetTextWidth(text);
    }
};

TEST_F(NumberTest, TheNumberRollsToEachNewValueOverRotoTime) {
    SetScore(0);
    ShowNumber("");
    struct Step {
        uint32_t time;
        int64_t score;  // -1: unchanged
        uint32_t shown;
    };
    // Rolls take 1000 ms. 0 to 500 from time 1000 shows 125 at 1250. 200 to 800 from 7000 shows
    // 500 at 7500, and 500 to 900 from there shows 700 at 8000. 900 down to 100 from 9000 shows
    // 820 at 9100.
    const Step steps[] = {
        // Zero when the screen shows: no roll.
        {1000, -1, 0},
        {1000, 500, 0},
        {1250, -1, 125},
        {2000, -1, 500},
        {5000, -1, 500},
        // Down, never below the new value.
        {5000, 200, 500},
        {5500, -1, 350},
        {6000, -1, 200},
        {6100, -1, 200},
        // A change during a roll starts a fresh one from the number shown.
        {7000, 800, 200},
        {7500, -1, 500},
        {7500, 900, 500},
        {8000, -1, 700},
        {8500, -1, 900},
        // Back to the number shown: the roll ends at once.
        {9000, 100, 900},
        {9100, -1, 820},
        {9100, 820, 820},
        {9900, -1, 820},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.time);
        // A negative score marks a step that only moves the clock.
        if (step.score >= 0) {
            SetScore(static_cast<uint32_t>(step.score));
        }
        EXPECT_EQ(ShownAt(step.time), step.shown);
    }
    // Once 820 is set equal to the number shown, nothing is left rolling.
    EXPECT_FALSE(Find<Number>("n").rolling);
}

TEST_F(NumberTest, EveryNumberRollsUpFromZeroWhenItsScreenShows) {
    // The value attribute writes 1000 into the context, and the roll from 0 takes 400 ms, so 100
    // ms in it shows 250.
    Number& number = ShowNumber("value='1000' roto_time='400'");
    EXPECT_EQ(core::Context::Instance()->Get("game_score").AsUInt32(), 1000u);
    EXPECT_EQ(ShownAt(1000), 0u);
    EXPECT_TRUE(number.rolling);
    EXPECT_EQ(ShownAt(1100), 250u);
    EXPECT_EQ(ShownAt(1400), 1000u);
}

TEST_F(NumberTest, EndsWithoutAStepWhenTheTimeIsZeroOrLongPast) {
    struct Case {
        const char* roto_time;
        uint32_t score;
        uint32_t later;
        uint32_t shown;
    };
    const Case cases[] = {
        {"0", 500, 0, 500},
        // Hidden for two days: the step would have overflowed.
        {"1000", 4000000000u, 172800000u, 4000000000u},
        // Values from 2^31 up roll in a straight line and print unsigned.
        {"1000", 3000000000u, 500, 1500000000u},
        {"1000", 3000000000u, 1000, 3000000000u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        SetScore(0);
        ShowNumber(std::string("roto_time='") + c.roto_time + "'");
        // start lies after the moment the screen showed, and the first draw there shows the
        // starting 0.
        const uint32_t start = core::Clock::Instance()->Now() + 1;
        EXPECT_EQ(ShownAt(start), 0u);
        SetScore(c.score);
        // The roll starts at the draw that first sees the new score, here start + 1, so c.later
        // counts from it: 500 of 1000 ms gives 1500000000.
        ShownAt(start + 1);
        EXPECT_EQ(ShownAt(start + 1 + c.later), c.shown);
    }
}

TEST_F(NumberTest, TheWindowTakesTheDigitsSizeAlignedOnTheAnchor) {
    struct Case {
        const char* align;
        float left;
    };
    // With roto_time 0 the number shows 1234 at once, so the window holds exactly these digits.
    const float width = Width("1234");
    // 'top' is no horizontal alignment and falls back to left.
    const Case cases[] = {
        {"left", 400.0f},
        {"right", 400.0f - width},
        {"center", 400.0f - width * 0.5f},
        {"top", 400.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.align);
        SetScore(1234);
        Number& number = ShowNumber(std::string("roto_time='0' align='") + c.align + "'");
        ShownAt(core::Clock::Instance()->Now() + 1);
        EXPECT_EQ(number.rect.left, c.left);
        EXPECT_EQ(number.rect.top, 50.0f);
        EXPECT_EQ(number.rect.Width(), width);
        EXPECT_EQ(number.rect.Height(), number.digits->height);
    }
}

// A number with no font attribute draws nothing and logs "no font"; a font that fails to load is
// logged by its name.
TEST_F(NumberTest, WithoutAUsableFontNothingIsDrawn) {
    Show(
        "<gui><number id='bare' value='5'/><number id='broken' font='nosuch.xml' value='5'/>"
        "</gui>");
    for (const char* path : {"bare", "broken"}) {
        Number& number = Find<Number>(path);
        device_.calls.clear();
        number.Draw();
        EXPECT_TRUE(device_.calls.empty()) << path;
    }
    EXPECT_EQ(LinesStartingWith("Number #bare: no font").size(), 1u);
    EXPECT_EQ(LinesStartingWith("Number #broken: font nosuch.xml did not load").size(), 1u);
}

}  // namespace
}  // namespace guitest
