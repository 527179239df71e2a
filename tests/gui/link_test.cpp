/*
 * Checks Link, a clickable caption. The caption's measured size becomes the window's, aligned on
 * the loaded x, and three captions prepared in the normal, active and pressed colours are swapped
 * as the pointer hovers, presses and releases. It also checks where the font comes from and what a
 * font that fails to load leaves behind.
 */
#include "gui/link.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw_summary.h"
#include "render/font_manager.h"
#include "render/ifont.h"
#include "render/packed_color.h"
#include "render/text_mesh.h"
#include "render/vertex_buffer_gl.h"
#include "script/engine.h"
#include "widget_fixture.h"

namespace guitest {
namespace {

using gui::Link;
using Strings = std::vector<std::string>;

class LinkTest : public WidgetTest {
protected:
    LinkTest() {
        Link::Register();
        script::Engine::Instance()->Eval("$clicks = 0");
    }

    // A caption's width as the default test font measures it, for comparing with the window.
    static float Width(const std::string& text) {
        return render::FontManager::Instance()->Get("sans_20.xml")->GetTextWidth(text);
    }

    // The colour a caption was prepared in, as the device holds it.
    static uint32_t ColourOf(const core::ptr<render::TextMesh>& mesh) {
        // Reads the colour of the first vertex the device holds; a mesh kept in another buffer
        // type fails the check and yields 0.
        auto* vertices = dynamic_cast<render::VertexBufferGL*>(mesh->vertices);
        EXPECT_NE(vertices, nullptr);
        return vertices == nullptr ? 0 : vertices->DeviceVertices()[0].colour;
    }
};

TEST_F(LinkTest, TheCaptionSizesTheWindowAlignedOnTheLoadedLeftEdge) {
    // Measured once, since every alignment keeps this width.
    const float width = Width("Credits");
    struct Case {
        const char* align;
        float left;
    };
    // Right alignment ends the caption at x 400 and center puts its middle there. 'middle' is no
    // horizontal alignment and falls back to left.
    const Case cases[] = {
        {"", 400.0f},
        {"align='left'", 400.0f},
        {"align='right'", 400.0f - width},
        {"align='center'", 400.0f - width * 0.5f},
        {"align='middle'", 400.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.align);
        // The size the element gives is the caption's all the same.
        Show(std::string("<gui><link id='l' x='400' y='300' w='300' h='80' font='sans_20.xml' "
                         "text='Credits' ") +
             c.align + "/></gui>");
        const Link& link = Find<Link>("l");
        EXPECT_EQ(link.rect.left, c.left);
        EXPECT_EQ(link.rect.top, 300.0f);
        EXPECT_EQ(link.rect.Width(), width);
        // The height is the caption's as well, not h 80.
        EXPECT_EQ(link.rect.Height(), link.caption->height);
    }
}

TEST_F(LinkTest, TheCaptionsColourFollowsTheClickState) {
    Show(
        "<gui><link id='l' x='100' y='100' font='sans_20.xml' color='fff3d9' "
        "color_active='ffd36e' color_pressed='d07f24'>menu_back"
        "<handlers><handler name='on_click'>$clicks += 1</handler></handlers></link>"
        "<link id='plain' x='100' y='200' font='sans_20.xml' text='Play'>menu_back</link></gui>");
    Link& link = Find<Link>("l");
    // The element's own text, as written: no message lookup.
    EXPECT_EQ(link.caption->width, Width("menu_back"));
    // PackColor turns each attribute's colour into the form the device vertices hold.
    EXPECT_EQ(ColourOf(link.caption), render::PackColor(math::Color("fff3d9")));
    EXPECT_EQ(ColourOf(link.active_caption), render::PackColor(math::Color("ffd36e")));
    EXPECT_EQ(ColourOf(link.pressed_caption), render::PackColor(math::Color("d07f24")));
    // Without its own colours a state shows the window colour; the "text"
    // attribute wins over the element's text.
    const Link& plain = Find<Link>("plain");
    EXPECT_EQ(plain.caption->width, Width("Play"));
    EXPECT_EQ(ColourOf(plain.active_caption), ColourOf(plain.caption));
    EXPECT_EQ(ColourOf(plain.pressed_caption), ColourOf(plain.caption));

    MeshNames names;
    names.Name(link.caption.get(), "normal");
    names.Name(link.active_caption.get(), "active");
    names.Name(link.pressed_caption.get(), "pressed");
    // Redraws just the link and names the mesh it drew by its state.
    const auto shown = [&] {
        device_.calls.clear();
        link.Draw();
        return names.Summary(device_.calls);
    };
    EXPECT_EQ(shown(), Strings({"at 100 100", "text normal"}));
    MoveTo(105, 105);
    EXPECT_EQ(shown(), Strings({"at 100 100", "text active"}));
    Press();
    EXPECT_EQ(shown(), Strings({"at 100 100", "text pressed"}));
    // Releasing over the link runs on_click once and goes back to the active caption.
    Release();
    EXPECT_EQ(shown(), Strings({"at 100 100", "text active"}));
    EXPECT_EQ(Global("$clicks"), "1");
    // Leaving the link brings back the normal caption.
    MoveTo(5, 5);
    EXPECT_EQ(shown(), Strings({"at 100 100", "text normal"}));
}

TEST_F(LinkTest, TheFontComesFromTheElementTheStyleOrTheDefault) {
    dir_.Write("small.xml", "<style><text_font name='sans_14.xml'/></style>");
    Show(
        "<gui><link id='bare' x='10' y='10' text='Back'/>"
        "<link id='styled' x='10' y='40' style='small.xml' text='Back'/>"
        "<link id='broken' x='10' y='70' w='50' h='20' font='nosuch.xml' text='Back'/></gui>");
    render::FontManager* fonts = render::FontManager::Instance();
    // With no font attribute or style the link takes sans_20.xml; the style's text_font gives
    // sans_14.xml.
    EXPECT_EQ(Find<Link>("bare").font.get(), fonts->Get("sans_20.xml").get());
    EXPECT_EQ(Find<Link>("styled").font.get(), fonts->Get("sans_14.xml").get());
    // A font that does not load: logged, nothing drawn, nothing to click.
    Link& broken = Find<Link>("broken");
    EXPECT_EQ(LinesStartingWith("Link #broken: font nosuch.xml did not load").size(), 1u);
    device_.calls.clear();
    broken.Draw();
    EXPECT_TRUE(device_.calls.empty());
    // The width is 0 despite w 50, so there is nothing to click.
    EXPECT_EQ(broken.rect.Width(), 0.0f);
}

}  // namespace
}  // namespace guitest
