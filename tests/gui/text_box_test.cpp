/*
 * Checks gui::TextBox in four areas: breaking its text into one mesh per line, stepping and
 * aligning those lines when drawn, taking its text from the language tables, and drawing nothing
 * without a font. ShowBox loads a screen holding one box at x 100, y 50 with the sans_20 font and
 * returns that box. ExpectLines compares each line mesh with a mesh the same font builds from the
 * expected string, by width and vertex count only. Because of this, expectations are written as
 * plain text, including the trailing blank each line carries. MeshNames turns the drawn meshes
 * into readable names for the draw-order checks.
 */
#include "gui/text_box.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "draw_summary.h"
#include "i18n/localization.h"
#include "render/font_manager.h"
#include "render/ifont.h"
#include "render/ivertex_buffer.h"
#include "render/text_mesh.h"
#include "widget_fixture.h"

namespace guitest {
namespace {

using gui::TextBox;
using Strings = std::vector<std::string>;

class TextBoxTest : public WidgetTest {
protected:
    // Registering in the constructor lets the screen loader build <textbox> elements. WidgetTest
    // registers the other widgets but not this one.
    TextBoxTest() { TextBox::Register(); }

    // The font comes from the data/fonts/ folder the fixture sets, and the result is dereferenced
    // without a check.
    static render::IFont& Font() { return *render::FontManager::Instance()->Get("sans_20.xml"); }

    TextBox& ShowBox(const std::string& attributes) {
        Show("<gui><textbox id='box' x='100' y='50' h='200' font='sans_20.xml' " + attributes +
             "/></gui>");
        return Find<TextBox>("box");
    }

    // The box's lines match these texts as the font prepares them.
    static void ExpectLines(const TextBox& box, const Strings& expected) {
        // ASSERT leaves the helper when the counts differ, so lines[i] below never reads past the
        // end.
        ASSERT_EQ(box.lines.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(expected[i]);
            // The reference mesh is built with the box's own colour. Only its width and vertex
            // count are compared, not the positions.
            const core::ptr<render::TextMesh> want = Font().CreateText(expected[i], 1, box.color);
            EXPECT_EQ(box.lines[i]->width, want->width);
            EXPECT_EQ(box.lines[i]->vertices->GetCount(), want->vertices->GetCount());
        }
    }
};

TEST_F(TextBoxTest, TheTextBreaksAtBlanksToFitTheWidth) {
    struct Case {
        const char* text;
        float width;
        Strings lines;
    };
    // At width 0 each word still gets its own line, and an empty text still gives one line holding
    // a single blank.
    const Case cases[] = {
        {"one two three", 1000.0f, {"one two three "}},
        // A first word too wide stands alone, with no empty line before it.
        {"extraordinarily big", Font().GetTextWidth(" big "), {"extraordinarily ", "big "}},
        // One in the middle ends its line and stands alone on the next.
        {"a b extraordinarily c d",
         Font().GetTextWidth("a  b"),
         {"a b ", "extraordinarily ", "c d "}},
        // The trailing blank counts: "a  b" is one pixel too wide here.
        {"a b", Font().GetTextWidth("a  b") - 1.0f, {"a ", "b "}},
        // Two blanks keep an empty word.
        {"a  b", 1000.0f, {"a  b "}},
        {"", 1000.0f, {" "}},
        {"", 0.0f, {" "}},
        {"a b c", 0.0f, {"a ", "b ", "c "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.width));
        // std::to_string writes the width with six decimals, as in "1000.000000".
        ExpectLines(ShowBox("w='" + std::to_string(c.width) + "' text='" + c.text + "'"), c.lines);
    }
}

TEST_F(TextBoxTest, LinesStandLinespaceApartPlacedByTheAlignment) {
    // This width is chosen so the text wraps into the two lines named below, "first line" and
    // "second".
    const float box = Font().GetTextWidth("first line second") + 1.0f;
    struct Case {
        const char* attributes;
        float first;
        float second;
    };
    // The alignment offsets below use these widths, measured without a trailing blank. For
    // example, right alignment places a line at box minus its width, and center alignment at half
    // of that.
    const float first = Font().GetTextWidth("first line");
    const float second = Font().GetTextWidth("second");
    const Case cases[] = {
        {"", 0.0f, 0.0f},
        {"align='right'", box - first, box - second},
        {"align='center'", (box - first) * 0.5f, (box - second) * 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        TextBox& text_box = ShowBox("w='" + std::to_string(box) +
                                    "' linespace='24' text='first line second' " + c.attributes);
        MeshNames names;
        names.Name(text_box.lines.at(0).get(), "first line");
        names.Name(text_box.lines.at(1).get(), "second");
        // Clearing the calls first leaves only this Draw in the summary.
        device_.calls.clear();
        text_box.Draw();
        auto at = [](float x, float y) {
            char text[64];
            std::snprintf(text, sizeof(text), "at %g %g", x, y);
            return std::string(text);
        };
        // The draw first moves to the box at 100 50. For each line it then moves by that line's
        // alignment offset, draws the text, and steps 24 down for the linespace, including after
        // the last line.
        EXPECT_EQ(names.Summary(device_.calls),
                  Strings({"at 100 50", at(c.first, 0), "text first line", "at 0 24",
                           at(c.second, 0), "text second", "at 0 24"}));
    }
}

TEST_F(TextBoxTest, TheTextIsAMessageOfTheLanguage) {
    dir_.Write("i18n/en.xml",
               "<localization><messages><m key='intro' msg='Clear every plate'/></messages>"
               "</localization>");
    core::Localization::Instance()->Load("i18n/en.xml");
    // The text attribute wins over the element's own text ("other"). With no attribute, the
    // element text serves as the key, and an unknown key is shown unchanged.
    Show(
        "<gui><textbox id='attribute' w='1000' font='sans_20.xml' text='intro'>other</textbox>"
        "<textbox id='own' w='1000' font='sans_20.xml'>intro</textbox>"
        "<textbox id='unknown' w='1000' font='sans_20.xml' text='no such key'/></gui>");
    EXPECT_EQ(Find<TextBox>("attribute").text, "Clear every plate");
    EXPECT_EQ(Find<TextBox>("own").text, "Clear every plate");
    EXPECT_EQ(Find<TextBox>("unknown").text, "no such key");
    // The lines are built from the translated text, not from the key.
    ExpectLines(Find<TextBox>("own"), {"Clear every plate "});
}

TEST_F(TextBoxTest, WithoutAUsableFontNothingIsDrawn) {
    Show(
        "<gui><textbox id='bare' w='100' text='hello'/>"
        "<textbox id='broken' w='100' font='nosuch.xml' text='hello'/></gui>");
    // A box with no font and a box whose font failed to load both end with no lines, and their
    // Draw reaches the device not at all.
    for (const char* path : {"bare", "broken"}) {
        TextBox& box = Find<TextBox>(path);
        EXPECT_TRUE(box.lines.empty());
        device_.calls.clear();
        box.Draw();
        EXPECT_TRUE(device_.calls.empty()) << path;
    }
    // Each box logs its font problem exactly once.
    EXPECT_EQ(LinesStartingWith("TextBox #bare: no font").size(), 1u);
    EXPECT_EQ(LinesStartingWith("TextBox #broken: font nosuch.xml did not load").size(), 1u);
}

}  // namespace
}  // namespace guitest
