/*
 * Checks that button style files read through the style library give the expected caption colours,
 * caption offsets, fade times, tiles and size, and that each file is loaded only once. CaptionLook
 * turns a style's caption fields into strings, so a whole state table can be compared in one
 * EXPECT_EQ. Styles are reached in two ways: directly from the library singleton through the
 * fixture's Get, and through the children of a loaded screen. Both ways are checked against the
 * log lines "Loading style" and "Error loading style: ".
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ptr.h"
#include "gui/button_style.h"
#include "gui/container.h"
#include "gui/style_library.h"
#include "gui_fixture.h"
#include "render/tile.h"

namespace guitest {
namespace {

std::string Hex(const math::Color& c) {
    return c.ToHex();
}

std::string Offset(const math::Vector2& v) {
    // Each coordinate is cut to an int before printing, so an offset of 1.7 would show as "1". The
    // expected tables hold whole numbers only.
    return std::to_string(static_cast<int>(v.x)) + "," + std::to_string(static_cast<int>(v.y));
}

// The caption colours and offsets of the four states, then the fade times.
std::vector<std::string> CaptionLook(const gui::ButtonStyle& style) {
    // The order here must match the expected vectors: the four state colours, then the four state
    // offsets, then switch_time1 and switch_time2.
    return {Hex(style.text_color),
            Hex(style.text_color_active),
            Hex(style.text_color_pressed),
            Hex(style.text_color_disabled),
            Offset(style.text_adjust),
            Offset(style.text_adjust_active),
            Offset(style.text_adjust_pressed),
            Offset(style.text_adjust_disabled),
            std::to_string(style.switch_time1),
            std::to_string(style.switch_time2)};
}

class StyleTest : public GuiTest {
protected:
    core::ptr<gui::ButtonStyle> Get(const std::string& name) {
        return gui::StyleLibrary::Instance()->Get(name);
    }
};

TEST_F(StyleTest, StateLooksFallBackToThePlainOnesWhereverTheyStand) {
    struct Case {
        const char* file;
        std::vector<std::string> look;
    };
    // The plain_first and plain_last rows expect the same look. In both, only the active colour
    // and the pressed offset differ, and the other states repeat the plain 102030ff and 1,2.
    const Case cases[] = {
        {"styles/white.xml",
         {"ffffffff", "ffffffff", "ffffffff", "ffffffff", "0,0", "0,0", "0,0", "0,0", "0", "0"}},
        {"styles/plain_first.xml",
         {"102030ff", "a0b0c0ff", "102030ff", "102030ff", "1,2", "1,2", "3,4", "1,2", "0", "0"}},
        {"styles/plain_last.xml",
         {"102030ff", "a0b0c0ff", "102030ff", "102030ff", "1,2", "1,2", "3,4", "1,2", "0", "0"}},
        // Without a caption colour every state is transparent black.
        {"styles/full.xml",
         {"00000000", "00000000", "00000000", "00000000", "0,0", "0,0", "0,0", "0,0", "0",
          "300"}},
        // Elements without their value count as not given.
        {"styles/valueless.xml",
         {"ff0000ff", "ff0000ff", "00ff00ff", "ff0000ff", "0,0", "0,0", "0,0", "0,0", "120",
          "0"}},
    };
    for (const Case& c : cases) {
        core::ptr<gui::ButtonStyle> style = Get(c.file);
        // The style is asserted before it is dereferenced, and the file name is streamed so a
        // failure names its case.
        ASSERT_TRUE(style) << c.file;
        EXPECT_EQ(c.look, CaptionLook(*style)) << c.file;
    }
    // Loading these five styles must log no font load at all.
    EXPECT_TRUE(LinesStartingWith("Loading font").empty());
    // The valueless file's font element has no value, so the style is left with no font.
    EXPECT_FALSE(Get("styles/valueless.xml")->text_font);
}

TEST_F(StyleTest, SizeTilesAndShadowAreRead) {
    core::ptr<gui::ButtonStyle> style = Get("styles/full.xml");
    ASSERT_TRUE(style);
    EXPECT_EQ("120,40", Offset(style->size));
    const std::pair<core::ptr<render::Tile>, const char*> tiles[] = {
        {style->tile, "ff0000ff"},
        {style->tile_active, "00ff00ff"},
        {style->tile_pressed, "0000ffff"},
        {style->tile_disabled, "808080ff"},
        {style->shadow, "00000080"}};
    for (const auto& [tile, colour] : tiles) {
        ASSERT_TRUE(tile) << colour;
        EXPECT_EQ(colour, Hex(tile->color));
        // None of the tiles has a texture, so only their colours are compared.
        EXPECT_FALSE(tile->GetTexture());
    }
    // The pressed tile's uv is cut to half the width, while the plain tile keeps the full 1.0.
    EXPECT_FLOAT_EQ(0.5f, style->tile_pressed->uv.right);
    EXPECT_FLOAT_EQ(1.0f, style->tile->uv.right);
}

TEST_F(StyleTest, EachStyleFileIsReadOnceAndSharedFailuresIncluded) {
    core::ptr<gui::Container> screen = Load("styled.xml");
    core::ptr<gui::ButtonStyle> white = screen->FindChild("one")->style;
    ASSERT_TRUE(white);
    // Both children hold the same style object, so the file was read once and its result shared.
    EXPECT_EQ(white.get(), screen->FindChild("two")->style.get());
    EXPECT_FALSE(screen->FindChild("broken")->style);
    // "again" gets no style, and broken.xml appears only once in the load log below, so a failed
    // load is remembered as well.
    EXPECT_FALSE(screen->FindChild("again")->style);
    EXPECT_FALSE(screen->FindChild("missing")->style);
    EXPECT_TRUE(screen->FindChild("box")->style);
    EXPECT_FALSE(Get("styles/wrong_root.xml"));

    // Every file appears once, in the order it was first asked for. wrong_root.xml is logged even
    // though Get returned null for it.
    EXPECT_EQ((std::vector<std::string>{"Loading style styles/white.xml",
                                        "Loading style styles/broken.xml",
                                        "Loading style styles/missing.xml",
                                        "Loading style styles/full.xml",
                                        "Loading style styles/wrong_root.xml"}),
              LinesStartingWith("Loading style"));
    const std::vector<std::string> errors = LinesStartingWith("Error loading style: ");
    ASSERT_EQ(1u, errors.size());
    // find returning 0 means the single error line begins with this prefix and the file name.
    EXPECT_EQ(0u, errors[0].find("Error loading style: styles/broken.xml : "));
}

}  // namespace
}  // namespace guitest
