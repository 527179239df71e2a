/*
 * Draws a generated font through the GL device and reads back the 800 x 600 back buffer. Two paths
 * are checked: the Render front end's immediate DrawText in three alignments, and a TextMesh drawn
 * with DrawVertexBuffer. SetUp registers the device, loads the font, decodes the font's PNG into a
 * reference bitmap, and opens a cleared scene with alpha blending and point filtering. Each test
 * turns its glyphs into Placement boxes. ExpectInkOnlyFromGlyphs flushes the draws, captures the
 * frame, and compares every pixel's red with the reference coverage.
 */
#include <SDL.h>
#include <SDL_opengl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "gl_test_device.h"
#include "i18n/localization.h"
#include "io/loader.h"
#include "io/xml_document_cache.h"
#include "platform/platform.h"
#include "render/font_manager.h"
#include "render/image_decoder.h"
#include "render/render.h"
#include "render/render_gl.h"
#include "render/text_mesh.h"
#include "render/texture_manager.h"
#include "render/tile.h"
#include "render/vertex_buffer_gl.h"
#include "support/log_capture.h"
#include "support/xvfb_display.h"

// A generated font drawn by the GL device on a private X server, white on
// black, and read back: every pixel inside a glyph's rectangle shows the
// glyph bitmap's coverage there, and no pixel outside any glyph shows ink.
namespace {

// The same name selects the font XML loaded through FontManager and the PNG read directly from
// disk as the reference.
constexpr const char* kFontName = "sans_20";
// The text mixes letters, a byte outside ASCII, a space, digits and punctuation.
constexpr const char* kText = "Quill W\xE9rk, 42!";

// Where one glyph landed on the screen and where its pixels are in the bitmap.
struct Placement {
    // These are in screen pixels with y counted from the top; the box size is taken from the
    // glyph's bitmap rectangle.
    int left, top, width, height;
    // This is the top-left corner of the glyph inside the decoded reference bitmap.
    int bitmap_x, bitmap_y;
};

class RenderGLTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display_.IsRunning()) << display_.Error();
        ASSERT_TRUE(rendertest::StartGlDevice(device_));
        render::Render::Instance()->SetImplementation(device_.get());
        // Sets up the 800 x 600 coordinate space that Capture reads back pixel for pixel.
        device_->SetOrtho(800.0f, 600.0f);

        render::FontManager::Instance()->SetFolder("data/fonts/");
        font_ = render::FontManager::Instance()->Get(std::string(kFontName) + ".xml");
        ASSERT_TRUE(font_ && font_->GetTexture());
        // BitmapRect scales both u and v by this bitmap's width, so the reference is assumed to be
        // square.
        std::ifstream png(std::string("data/fonts/") + kFontName + ".png", std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(png)),
                                         std::istreambuf_iterator<char>());
        std::string error;
        ASSERT_TRUE(render::DecodeImage(bytes, &bitmap_, &error)) << error;

        device_->BeginScene();
        ASSERT_TRUE(device_->IsInScene());
        device_->Clear();
        // Over a black clear, a white texel with alpha a shows a red of about a × 255, which is
        // the value CoverageAt returns. Point filtering keeps neighbouring texels from bleeding
        // into a pixel.
        device_->SetBlendMode(render::BlendMode::Alpha);
        device_->SetFiltering(render::FilterMode::Point);
    }

    void TearDown() override {
        // Teardown releases the font handle first, then the managers and the front end, and stops
        // the device last.
        font_.reset();
        render::FontManager::Destroy();
        render::TextureManager::Destroy();
        render::Render::Destroy();
        core::Localization::Destroy();
        io::XmlDocumentCache::Destroy();
        io::Loader::Destroy();
        rendertest::StopGlDevice(device_);
    }

    // The glyph's pixel rectangle in the bitmap.
    math::Rect BitmapRect(char c) const {
        const math::Rect& uv = font_->GetGlyph(c).uv;
        const float side = static_cast<float>(bitmap_.width);
        // For example, in a 256-wide bitmap, uv.left = 0.25 gives pixel column 64.
        return math::Rect(uv.left * side, uv.top * side, uv.right * side, uv.bottom * side);
    }

    void Capture() {
        // Queued draws must reach GL before the buffer is read.
        device_->FlushDraws();
        frame_.assign(800 * 600 * 4, 0);
        // The scene is never ended, so the text is still in the back buffer. With a pack alignment
        // of 1, rows come out as exactly 800 × 4 bytes.
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, 800, 600, GL_RGBA, GL_UNSIGNED_BYTE, frame_.data());
    }

    // Red of the pixel, x from the left, y from the top.
    int InkAt(int x, int y) const { return frame_[(static_cast<size_t>(599 - y) * 800 + x) * 4]; }

    int CoverageAt(int x, int y) const {
        // The top byte of the decoded texel is the coverage that the red read back is compared
        // with.
        return static_cast<int>(bitmap_.pixels[static_cast<size_t>(y) * bitmap_.width + x] >> 24);
    }

    // Compares the whole screen with what the placements say; pixels where
    // two glyph boxes overlap are left out. Returns the ink found.
    int ExpectInkOnlyFromGlyphs(const std::vector<Placement>& placements) {
        Capture();
        int ink = 0;
        int wrong = 0;
        for (int y = 0; y < 600; ++y) {
            for (int x = 0; x < 800; ++x) {
                // inside counts the boxes that cover the pixel. expected stays 0 outside every
                // box, so any ink there counts as wrong.
                int inside = 0;
                int expected = 0;
                for (const Placement& p : placements) {
                    if (x >= p.left && x < p.left + p.width && y >= p.top && y < p.top + p.height) {
                        ++inside;
                        expected = CoverageAt(p.bitmap_x + x - p.left, p.bitmap_y + y - p.top);
                    }
                }
                // Pixels covered by two boxes are neither checked nor added to the ink total.
                if (inside > 1) {
                    continue;
                }
                ink += InkAt(x, y);
                // A tolerance of two levels absorbs rounding. Every mismatch is counted, but only
                // the first five are reported.
                if (std::abs(InkAt(x, y) - expected) > 2 && ++wrong <= 5) {
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") shows " << InkAt(x, y)
                                  << ", the glyphs say " << expected;
                }
            }
        }
        EXPECT_EQ(wrong, 0);
        return ink;
    }

    testsupport::XvfbDisplay display_;
    std::unique_ptr<render::RenderGL> device_;
    core::ptr<render::IFont> font_;
    render::DecodedImage bitmap_;
    std::vector<unsigned char> frame_;
};

struct GlAlignment {
    const char* name;
    int32_t align;
};

// Gives the parameter its name in failure messages, matching the test names chosen at the
// instantiation.
void PrintTo(const GlAlignment& alignment, std::ostream* out) {
    *out << alignment.name;
}

class RenderGLTextAlignmentTest : public RenderGLTextTest,
                                  public ::testing::WithParamInterface<GlAlignment> {};

TEST_P(RenderGLTextAlignmentTest, ImmediateTextInksOnlyItsGlyphRects) {
    render::Render* front = render::Render::Instance();
    // One texel per pixel: the size scales the uv extent by 16.
    const float size = static_cast<float>(bitmap_.width) / 16.0f;
    // The measured width locates the left edge for right and centre alignment.
    const float width = front->GetTextWidth(font_.get(), size, kText);
    // Glyph edges stay on whole pixels when the middle is at x.
    const bool centred = GetParam().align == render::Render::kAlignCenter;
    // For example, a width of 151 gives x = 400.5, so the centred left edge is 400.5 - 75.5 = 325,
    // a whole pixel.
    const float x = 400.0f + (centred ? std::fmod(width, 2.0f) * 0.5f : 0.0f);
    const float y = 300.0f;
    front->DrawText(font_.get(), size, x, y, kText, math::Color(1, 1, 1, 1), GetParam().align);

    float left = x;
    if (GetParam().align == render::Render::kAlignRight) {
        left -= width;
    } else if (GetParam().align == render::Render::kAlignCenter) {
        left -= width / 2;
    }
    std::vector<Placement> placements;
    for (const char* c = kText; *c != '\0'; ++c) {
        const math::Rect r = BitmapRect(*c);
        placements.push_back({static_cast<int>(left), static_cast<int>(y),
                              static_cast<int>(r.Width()), static_cast<int>(r.Height()),
                              static_cast<int>(r.left), static_cast<int>(r.top)});
        // Each glyph advances by its bitmap width, so the expected boxes abut with no extra
        // spacing.
        left += r.Width();
    }
    // Requiring some ink keeps a blank screen from passing.
    EXPECT_GT(ExpectInkOnlyFromGlyphs(placements), 0);
}

INSTANTIATE_TEST_SUITE_P(Aligns, RenderGLTextAlignmentTest,
                         ::testing::Values(GlAlignment{"left", render::Render::kAlignLeft},
                                           GlAlignment{"right", render::Render::kAlignRight},
                                           GlAlignment{"center", render::Render::kAlignCenter}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderGLTextTest, ATextMeshInksOnlyItsGlyphQuads) {
    // Box sizes come from the bitmap rectangles, so this expects the mesh at size 20 to draw each
    // glyph at its bitmap size.
    core::ptr<render::TextMesh> mesh = font_->CreateText(kText, 20, math::Color(1, 1, 1, 1));
    const float x = 200.0f, y = 100.0f;
    // The world translation offsets every mesh vertex by (200, 100), which is added back to the
    // placements below.
    device_->SetWorld(math::Matrix4::Translation(x, y, 0.0f));
    device_->DrawVertexBuffer(mesh->vertices, mesh->texture.get());

    const render::DeviceVertex* v =
        static_cast<render::VertexBufferGL*>(mesh->vertices)->DeviceVertices();
    std::vector<Placement> placements;
    for (size_t i = 0; kText[i] != '\0'; ++i) {
        const math::Rect r = BitmapRect(kText[i]);
        // Each glyph uses six vertices, and the first of each group is taken as its top-left
        // corner.
        const render::DeviceVertex& top_left = v[i * 6];
        placements.push_back({static_cast<int>(top_left.x + x), static_cast<int>(top_left.y + y),
                              static_cast<int>(r.Width()), static_cast<int>(r.Height()),
                              static_cast<int>(r.left), static_cast<int>(r.top)});
    }
    EXPECT_GT(ExpectInkOnlyFromGlyphs(placements), 0);
}

}  // namespace
