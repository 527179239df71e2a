/*
 * Tests the front end's immediate text drawing and measuring with a bitmap font written into a
 * temporary folder and a device that records each textured rectangle it is sent. Glyph sizes scale
 * with the requested size, size 32 being one pixel per texel, and glyphs are laid side by side
 * from a start set by the alignment flag. The cases check widths, each alignment, the four
 * DrawText overloads, high bytes mapping to their own glyphs, and calls that must draw nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "font_device.h"
#include "i18n/localization.h"
#include "io/loader.h"
#include "io/xml_document_cache.h"
#include "render/font_bmf.h"
#include "render/render.h"
#include "render/texture_manager.h"
#include "support/temp_dir.h"
#include "support/working_folder.h"

// The render front end's immediate text: glyph rectangles sent to the device.
namespace {

using render::Render;
using Drawn = rendertest::FontDevice::TexturedRect;
using rendertest::Edges;

// On a 512-pixel bitmap size 32 is one texel per pixel.
constexpr const char* kFont = R"(
    <font filename="f.png" size="512">
      <char id="65" x="0" y="0" w="32" h="64" xoffset="3" xadvance="40"/>
      <char id="66" x="64" y="0" w="16" h="32"/>
      <char id="233" x="128" y="0" w="8" h="8"/>
    </font>)";

class RenderTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        Render::Instance()->SetImplementation(&device_);
        dir_.Write("data/fonts/f.xml", kFont);
        dir_.Write("data/fonts/f.png", "bitmap bytes");
        // Relative names resolve inside the temporary folder because folder_ has made it the
        // working folder.
        font_ = new render::FontBMF(io::Loader::Instance()->Load("data/fonts/f.xml"));
    }
    void TearDown() override {
        // The font goes first so its texture handle is let go before the texture registry and the
        // front end are destroyed.
        font_.reset();
        render::TextureManager::Destroy();
        Render::Destroy();
        core::Localization::Destroy();
        io::XmlDocumentCache::Destroy();
        io::Loader::Destroy();
    }

    // Turns each drawn rectangle into its list of edges so whole draws compare with EXPECT_EQ and
    // print on failure.
    static std::vector<std::vector<float>> Rects(const std::vector<Drawn>& drawn) {
        std::vector<std::vector<float>> rects;
        for (const Drawn& d : drawn) {
            rects.push_back(Edges(d.rect));
        }
        return rects;
    }

    testsupport::TempDir dir_;
    // Built after dir_ and destroyed before it, so the working folder is restored before the
    // temporary folder goes.
    testsupport::WorkingFolder folder_{dir_.Path()};
    rendertest::FontDevice device_;
    core::ptr<render::FontBMF> font_;
};

TEST_F(RenderTextTest, WidthIsTheSumOfScaledBitmapWidths) {
    Render* front = Render::Instance();
    EXPECT_EQ(front->GetTextWidth(font_.get(), 32, "AB"), 48.0f);  // advances play no part
    // At size 16 each bitmap width halves: 16 for A, 8 for B and 4 for byte 233, giving 28.
    EXPECT_EQ(front->GetTextWidth(font_.get(), 16, "AB\xE9"), 28.0f);
    EXPECT_EQ(front->GetTextWidth(font_.get(), 32, ""), 0.0f);
}

// One alignment case: the flag passed to DrawText and the left edge the first glyph must get.
struct TextAlignment {
    const char* name;
    int32_t align;
    float first_left;
};

// Lets the test runner print a case by its name instead of its bytes.
void PrintTo(const TextAlignment& alignment, std::ostream* out) {
    *out << alignment.name;
}

class RenderTextAlignmentTest : public RenderTextTest,
                                public ::testing::WithParamInterface<TextAlignment> {};

TEST_P(RenderTextAlignmentTest, GlyphsSitSideBySideFromTheAlignedStart) {
    const math::Color colour(0.5f, 1.0f, 0.0f, 1.0f);
    Render::Instance()->DrawText(font_.get(), 32, 100, 50, std::string("AB"), colour,
                                 GetParam().align);
    // "AB" at size 32 is 48 wide, so from x 100 left alignment starts at 100, right at 100 - 48 =
    // 52 and centre at 100 - 24 = 76; the unknown flag 7 falls back to the left.
    const float x = GetParam().first_left;
    ASSERT_EQ(device_.textured_rects.size(), 2u);
    // Glyphs hang from y 50 at their bitmap heights: A is 32 x 64, reaching 114, and B is 16 x 32,
    // reaching 82 and starting where A ends.
    EXPECT_EQ(Rects(device_.textured_rects),
              (std::vector<std::vector<float>>{{x, 50, x + 32, 114}, {x + 32, 50, x + 48, 82}}));
    const Drawn& a = device_.textured_rects[0];
    EXPECT_EQ(a.texture, font_->GetTexture());
    EXPECT_EQ(Edges(a.uv), Edges(font_->GetGlyph('A').uv));
    EXPECT_EQ(std::vector<float>({a.colour.r, a.colour.g, a.colour.b, a.colour.a}),
              std::vector<float>({0.5f, 1.0f, 0.0f, 1.0f}));
}

INSTANTIATE_TEST_SUITE_P(Aligns, RenderTextAlignmentTest,
                         ::testing::Values(TextAlignment{"left", Render::kAlignLeft, 100},
                                           TextAlignment{"right", Render::kAlignRight, 52},
                                           TextAlignment{"center", Render::kAlignCenter, 76},
                                           TextAlignment{"unknown", 7, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTextTest, EveryFormDrawsTheSameAndHighBytesUseTheirOwnGlyphs) {
    Render* front = Render::Instance();
    const math::Color white(1, 1, 1, 1);
    front->DrawText(font_.get(), 16, 10, 20, std::string("A\xE9"), white, 0);
    const std::vector<std::vector<float>> expected = Rects(device_.textured_rects);
    EXPECT_EQ(Edges(device_.textured_rects[1].uv), Edges(font_->GetGlyph('\xE9').uv));
    // At size 16 A is 16 wide, so byte 233, 8 x 8 halved to 4 x 4, starts at 10 + 16 = 26 and
    // spans y 20 to 24.
    EXPECT_EQ(expected[1], std::vector<float>({26, 20, 30, 24}));

    // The forms are the position as a vector or as two numbers, crossed with text as std::string
    // or as a char pointer.
    for (int form = 0; form < 3; ++form) {
        device_.textured_rects.clear();
        if (form == 0) {
            front->DrawText(font_.get(), 16, math::Vector2(10, 20), std::string("A\xE9"), white, 0);
        } else if (form == 1) {
            front->DrawText(font_.get(), 16, 10, 20, "A\xE9", white, 0);
        } else {
            front->DrawText(font_.get(), 16, math::Vector2(10, 20), "A\xE9", white, 0);
        }
        EXPECT_EQ(Rects(device_.textured_rects), expected) << form;
    }
}

TEST_F(RenderTextTest, NothingToDrawDrawsNothing) {
    Render* front = Render::Instance();
    const math::Color white(1, 1, 1, 1);
    // This font names a bitmap that is never written, and its one glyph has no position.
    dir_.Write("data/fonts/bare.xml",
               R"(<font filename="gone.png"><char id="65" w="32" h="32"/></font>)");
    core::ptr<render::FontBMF> bare(
        new render::FontBMF(io::Loader::Instance()->Load("data/fonts/bare.xml")));

    front->DrawText(font_.get(), 32, 0, 0, std::string(), white, 0);
    // A null char pointer is taken as no text rather than read.
    front->DrawText(font_.get(), 32, 0, 0, static_cast<const char*>(nullptr), white, 0);
    front->DrawText(nullptr, 32, 0, 0, "A", white, 0);
    front->DrawText(bare.get(), 32, 0, 0, "A", white, 0);
    EXPECT_TRUE(device_.textured_rects.empty());
    // A font that failed to load measures nothing either.
    EXPECT_EQ(front->GetTextWidth(nullptr, 32, "A"), 0.0f);
    EXPECT_EQ(front->GetTextWidth(bare.get(), 32, "A"), 0.0f);

    // With the device removed the front end has nowhere to send glyphs.
    front->SetImplementation(nullptr);
    front->DrawText(font_.get(), 32, 0, 0, "A", white, 0);
    EXPECT_TRUE(device_.textured_rects.empty());
}

}  // namespace
