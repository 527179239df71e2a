#include "gui/spin_box.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/context.h"
#include "render/font_manager.h"
#include "render/ifont.h"
#include "render/text_mesh.h"
#include "script/engine.h"
#include "widget_fixture.h"

namespace guitest {
namespace {

using gui::SpinBox;
using Strings = std::vector<std::string>;

class SpinBoxTest : public WidgetTest {
protected:
    SpinBoxTest() {
        SpinBox::Register();
        dir_.Write("spin.xml", "<style><text_font name='sans_14.xml'/></style>");
        script::Engine::Instance()->Eval("$log = []");
    }

    // A spin box at (100, 100), 100 x 20 unless the attributes say otherwise:
    // its decrement square spans x 100..120, its increment square 180..200.
    SpinBox& ShowSpin(const std::string& attributes, int width = 100) {
        Show("<gui><spinbox id='spin' x='100' y='100' h='20' style='spin.xml' w='" +
             std::to_string(width) + "' " + attributes +
             "><handlers><handler name='on_change'>$log.push($value)</handler>"
             "<handler name='on_click'>$log.push('click')</handler></handlers></spinbox></gui>");
        return Find<SpinBox>("spin");
    }

    static core::Value Shared(const std::string& key) {
        return core::Context::Instance()->Get(key);
    }
};

TEST_F(SpinBoxTest, AClickStepsWithinTheBoundsThenReportsTheValue) {
    SpinBox& spin = ShowSpin("value_key='lives' min='0' max='10' step='3'");
    struct Step {
        int32_t x;
        int32_t start;
        int32_t value;
        const char* log;
    };
    const Step steps[] = {
        // At the top the value stays, and is reported all the same.
        {190, 9, 9, "[9, \"click\"]"},
        {110, 9, 6, "[6, \"click\"]"},
        // Edges count as inside.
        {120, 9, 6, "[6, \"click\"]"},
        {180, 5, 8, "[8, \"click\"]"},
        {100, 1, 1, "[1, \"click\"]"},
        // Between the squares: only the click.
        {150, 4, 4, "[\"click\"]"},
        // Far out of range, as a script may set it: no overflow.
        {200, INT32_MAX, INT32_MAX, "[2147483647, \"click\"]"},
        {100, INT32_MIN, INT32_MIN, "[-2147483648, \"click\"]"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.x);
        SCOPED_TRACE(step.start);
        core::Context::Instance()->Set("lives", core::Value(step.start));
        script::Engine::Instance()->Eval("$log = []");
        Click(step.x, 110);
        EXPECT_EQ(spin.GetValue().AsInt32(), step.value);
        EXPECT_EQ(Shared("lives").AsInt32(), step.value);
        EXPECT_EQ(Global("$log"), step.log);
        if (step.x != 150) {
            EXPECT_EQ(Shared("$").AsInt32(), step.value);
        }
    }
}

TEST_F(SpinBoxTest, TheSquaresAreAsHighAsTheWindowAndTheIncrementWins) {
    SpinBox& spin = ShowSpin("min='-100' max='100' step='5'", 30);
    EXPECT_EQ(spin.down_rect.right, 20.0f);
    EXPECT_EQ(spin.up_rect.left, 10.0f);
    // Without a key the value starts unset: the first click is one step.
    Click(115, 110);
    EXPECT_EQ(spin.GetValue().AsInt32(), 5);
    Click(105, 110);
    EXPECT_EQ(spin.GetValue().AsInt32(), 0);
    Click(105, 110);
    EXPECT_EQ(spin.GetValue().AsInt32(), -5);
    EXPECT_EQ(Global("$log"), "[5, \"click\", 0, \"click\", -5, \"click\"]");
}

TEST_F(SpinBoxTest, TheValueIsShownCentredWhateverSetIt) {
    SpinBox& spin = ShowSpin("value_key='level' min='1' max='9'");
    const core::ptr<render::IFont> font = render::FontManager::Instance()->Get("sans_14.xml");
    // Unset: no text, only the white body and the two red squares.
    const Strings tiles = CallsStartingWith(Drawn(), "DrawTile");
    EXPECT_EQ(tiles, Strings({"DrawTile 100 100 200 120 colour 1 1 1 1 plain",
                              "DrawTile 0 0 20 20 colour 1 0 0 1 plain",
                              "DrawTile 80 0 100 20 colour 1 0 0 1 plain"}));
    EXPECT_FALSE(spin.text_mesh);
    // A text is read as a number; a click stores an integer.
    core::Context::Instance()->Set("level", core::Value("7"));
    Drawn();
    EXPECT_EQ(spin.shown_text, "7");
    Click(190, 110);
    EXPECT_EQ(Shared("level").type, core::Value::INT32);
    EXPECT_EQ(Shared("level").AsInt32(), 8);
    // A script may set a value out of range; it shows as it is.
    core::Context::Instance()->Set("level", core::Value(42));
    Drawn();
    ASSERT_TRUE(spin.text_mesh);
    EXPECT_EQ(spin.text_mesh->width, font->GetTextWidth("42"));
    // The text is made again only when it changes.
    EXPECT_TRUE(CallsStartingWith(Drawn(), "CreateVertexBuffer").empty());
}

TEST_F(SpinBoxTest, WithoutBoundsItCountsByOnesAndWithoutAFontShowsNoValue) {
    Show("<gui><spinbox id='bare' x='100' y='100' w='100' h='20' value_key='n'/></gui>");
    SpinBox& spin = Find<SpinBox>("bare");
    EXPECT_EQ(LinesStartingWith("SpinBox #bare: no font in its style").size(), 1u);
    for (int i = 0; i < 3; ++i) {
        Click(190, 110);
    }
    Click(110, 110);
    EXPECT_EQ(Shared("n").AsInt32(), 2);
    Drawn();
    EXPECT_FALSE(spin.text_mesh);
    EXPECT_EQ(CallsStartingWith(Drawn(), "DrawTile").size(), 3u);
}

}  // namespace
}  // namespace guitest
