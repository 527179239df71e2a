/*
 * Checks gui::Text labels in several areas: placement by alignment, binding to a shared Context
 * value, messages and font names from the language tables, relayout only when the text changes,
 * script access to the text, the default size, fonts that fail to load, and level of detail. A
 * label lays out its mesh when it draws, so most tests call Drawn() before looking at text_mesh,
 * shown_text or rect. Edges turns a rect into the vector {left, top, right, bottom}: for example,
 * x 400, y 50, w 10, h 5 gives {400, 50, 410, 55}.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/context.h"
#include "gui/text.h"
#include "i18n/localization.h"
#include "render/font_manager.h"
#include "render/ifont.h"
#include "render/render.h"
#include "render/text_mesh.h"
#include "script/engine.h"
#include "support/rect_edges.h"
#include "widget_fixture.h"

namespace guitest {
namespace {

using gui::Text;

class TextTest : public WidgetTest {
protected:
    core::ptr<render::IFont> Font(const std::string& name) {
        return render::FontManager::Instance()->Get(name);
    }
    std::vector<float> Edges(const Text& text) { return testsupport::Edges(text.rect); }
};

TEST_F(TextTest, TheLineIsPlacedOnTheLoadedLeftEdgeByItsAlignment) {
    const core::ptr<render::IFont> font = Font("sans_20.xml");
    const float width = font->GetTextWidth("Score: 1500");
    struct Case {
        const char* align;
        float left;
    };
    // The loaded x is the left edge for left alignment, the right edge for right alignment, and
    // the centre for center alignment. The loaded width of 10 plays no part in this.
    const Case cases[] = {
        {"left", 400.0f},
        {"right", 400.0f - width},
        {"center", 400.0f - width * 0.5f},
        {"middle", 400.0f},  // an unknown word aligns left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.align);
        Show(std::string("<gui><text id='t' x='400' y='50' w='10' h='5' font='sans_20.xml' "
                         "text='Score: 1500' align='") +
             c.align + "'/></gui>");
        Text& text = Find<Text>("t");
        // Until its first draw the label keeps the rect it was loaded with.
        EXPECT_EQ(Edges(text), std::vector<float>({400, 50, 410, 55}));
        // This first draw builds the mesh and replaces the rect. Its height becomes the mesh
        // height.
        const std::vector<std::string> drawn = Drawn();
        ASSERT_TRUE(text.text_mesh);
        EXPECT_EQ(Edges(text),
                  std::vector<float>({c.left, 50, c.left + width, 50 + text.text_mesh->height}));
        // The label is drawn with exactly one vertex buffer.
        EXPECT_EQ(CallsStartingWith(drawn, "DrawVertexBuffer").size(), 1u);
    }
}

TEST_F(TextTest, ABoundLabelShowsTheTextOfTheSharedValue) {
    // The label has no text of its own, so it shows whatever Context holds under game_score.
    Show("<gui><text id='score' x='10' y='10' font='sans_20.xml' value_key='game_score'/></gui>");
    Text& label = Find<Text>("score");
    struct Case {
        const char* name;
        core::Value value;
        std::string shown;
    };
    // An integer and a boolean are shown as their text. An unset value shows an empty string and
    // draws nothing.
    const Case cases[] = {
        {"integer", core::Value(1500), "1500"},
        {"boolean", core::Value(true), "true"},
        {"text", core::Value("Zo\xEB"), "Zo\xEB"},
        {"unset", core::Value(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The new value is set before the draw, and the draw picks it up.
        core::Context::Instance()->Set("game_score", c.value);
        const std::vector<std::string> drawn = Drawn();
        EXPECT_EQ(label.shown_text, c.shown);
        // An empty shown text issues no vertex buffer draw.
        EXPECT_EQ(CallsStartingWith(drawn, "DrawVertexBuffer").size(), c.shown.empty() ? 0u : 1u);
        if (!c.shown.empty()) {
            EXPECT_EQ(label.text_mesh->width, Font("sans_20.xml")->GetTextWidth(c.shown));
        }
    }
}

TEST_F(TextTest, MessagesAndFontsComeFromTheLanguageTables) {
    // The German table maps the message key "play" to "Spielen" and the font key "title" to
    // sans_28.xml.
    dir_.Write("i18n/de.xml",
               "<localization><messages><m key='play' msg='Spielen'/></messages>"
               "<fonts><f key='title' name='sans_28.xml'/></fonts></localization>");
    core::Localization::Instance()->Load("i18n/de.xml");
    Show(
        "<gui>"
        "<text id='attribute' font='title' text=' play '/>"
        "<text id='own_text' font='sans_20.xml'>play</text>"
        "<text id='unknown' font='sans_20.xml' text='no such key'/>"
        "<text id='writer' font='sans_20.xml' value_key='caption' text='play'/>"
        "<text id='reader' font='sans_20.xml' value_key='caption'/>"
        "</gui>");
    // The ' play ' attribute still resolves to "Spielen", although it has blanks around the key.
    // The writer puts its translated text into the caption value, and the reader, bound to the
    // same key, shows it too.
    const std::pair<const char*, std::string> shown[] = {
        {"attribute", "Spielen"}, {"own_text", "Spielen"}, {"unknown", "no such key"},
        {"writer", "Spielen"},    {"reader", "Spielen"},
    };
    // shown_text is checked only after a draw.
    Drawn();
    for (const auto& [path, text] : shown) {
        EXPECT_EQ(Find<Text>(path).shown_text, text) << path;
    }
    // The language maps the font's name; the cache keeps it under the name asked for.
    EXPECT_EQ(Find<Text>("attribute").font.get(), Font("title").get());
    // sans_28.xml is loaded once, although it was reached through the key "title".
    EXPECT_EQ(LinesStartingWith("Loading font sans_28.xml").size(), 1u);
    EXPECT_EQ(core::Context::Instance()->Get("caption").ToString(), "Spielen");
}

TEST_F(TextTest, TheLineIsLaidOutAgainOnlyWhenItsTextChanges) {
    Show("<gui><text id='t' x='100' y='20' font='sans_20.xml' text='Level 1'/></gui>");
    Text& text = Find<Text>("t");
    Drawn();
    const std::vector<float> laid_out = Edges(text);
    // Setting the same text again and changing only the colour must not build a new vertex buffer.
    text.SetText(core::Value("Level 1"));
    text.color = math::Color(1, 0, 0, 1);
    EXPECT_TRUE(CallsStartingWith(Drawn(), "CreateVertexBuffer").empty());

    // An empty text hides the label and keeps the last layout.
    text.SetText(core::Value(""));
    const std::vector<std::string> hidden = Drawn();
    EXPECT_TRUE(CallsStartingWith(hidden, "DrawVertexBuffer").empty());
    // The mesh is dropped while the rect stays as the last layout left it.
    EXPECT_FALSE(text.text_mesh);
    EXPECT_EQ(Edges(text), laid_out);

    text.SetText(core::Value("Level 12"));
    // A changed text builds exactly one new buffer, and the longer "Level 12" pushes the right
    // edge out.
    EXPECT_EQ(CallsStartingWith(Drawn(), "CreateVertexBuffer").size(), 1u);
    EXPECT_GT(text.rect.right, laid_out[2]);
}

TEST_F(TextTest, ScriptsReadAndWriteTheTextAsUtf8) {
    Show("<gui><text id='name' font='sans_20.xml' value_key='player'/></gui>");
    script::Engine::Instance()->Eval("RootWindow.get_child('name').set('text', \"Ren\\u00e9\")");
    EXPECT_EQ(core::Context::Instance()->Get("player").ToString(), "Ren\xE9");
    EXPECT_EQ(Global("(RootWindow.get_child('name').get('text') == \"Ren\\u00e9\")"), "true");
    Drawn();
    // The mesh is measured from the stored string, just as the font measures it.
    EXPECT_EQ(Find<Text>("name").text_mesh->width, Font("sans_20.xml")->GetTextWidth("Ren\xE9"));
}

TEST_F(TextTest, WithoutASizeTheSizeIsTheFontsLineHeight) {
    Show(
        "<gui>"
        "<text id='plain' font='sans_20.xml' text='a'/>"
        "<text id='sized' font='sans_20.xml' size='12' text='a'/>"
        "<text id='unreadable' font='sans_20.xml' size='big' text='a'/>"
        "</gui>");
    // With no size given, the size is the font's line height, which for sans_20 is above 20.
    EXPECT_EQ(Find<Text>("plain").size, Font("sans_20.xml")->GetLineHeight());
    EXPECT_GT(Find<Text>("plain").size, 20.0f);
    EXPECT_EQ(Find<Text>("sized").size, 12.0f);
    // A size that cannot be read becomes 0 and does not fall back to the line height.
    EXPECT_EQ(Find<Text>("unreadable").size, 0.0f);
}

TEST_F(TextTest, AFontThatDidNotLoadShowsNothingAndIsLoggedOnce) {
    Show("<gui><text id='t' font='missing.xml' text='Hello'/></gui>");
    // A second draw still issues nothing, and the problem stays logged only once.
    Drawn();
    EXPECT_TRUE(CallsStartingWith(Drawn(), "DrawVertexBuffer").empty());
    EXPECT_FALSE(Find<Text>("t").font);
    EXPECT_EQ(LinesStartingWith("Text #t: font missing.xml did not load").size(), 1u);
}

TEST_F(TextTest, OutsideItsLevelOfDetailALabelDrawsNothing) {
    Show("<gui><text id='t' font='sans_20.xml' text='Hello' lod='5'/></gui>");
    // The label asks for LOD 5 while the renderer is at 4.
    render::Render::Instance()->SetLod(4);
    const std::vector<std::string> out_of_range = Drawn();
    Find<Text>("t").visible = false;
    // Out of its LOD, the label draws exactly what a hidden label draws.
    EXPECT_EQ(out_of_range, Drawn());
    render::Render::Instance()->SetLod(5);
    Find<Text>("t").visible = true;
    // At the matching LOD and visible again, the label draws once.
    EXPECT_EQ(CallsStartingWith(Drawn(), "DrawVertexBuffer").size(), 1u);
}

}  // namespace
}  // namespace guitest
