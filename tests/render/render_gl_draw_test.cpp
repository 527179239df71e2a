/*
 * Draws with the GL device into an 800 by 600 back buffer on a private X display and checks chosen
 * pixels read back from it. SetUp starts the device and opens a cleared scene, so each test body
 * can draw at once. Capture flushes the device's pending draws and reads the whole back buffer
 * into frame_, and At looks pixels up with y counted from the top. Textures from PageImage and
 * Standalone are owned by textures_ and released in TearDown before the device stops. The tests
 * cover blend rules, rectangle and quad coverage, colour modulation, clipping, stencil masks,
 * page-packed images, tiles, vertex and index buffers, and whether gathering draws into batches
 * changes any pixel.
 */
#include <SDL.h>
#include <SDL_opengl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "frame_pixels.h"
#include "gl_test_device.h"
#include "math/matrix4.h"
#include "platform/platform.h"
#include "render/bitmap.h"
#include "render/index_buffer_gl.h"
#include "render/itexture.h"
#include "render/render_gl.h"
#include "render/texture_manager.h"
#include "render/tile.h"
#include "render/vertex_buffer_gl.h"
#include "support/log_capture.h"
#include "support/xvfb_display.h"

// What the GL device draws, read back from the target of a private X server.
namespace {

using rendertest::kBlack;
using rendertest::kRed;
using rendertest::kWhite;
using rendertest::Near;
using rendertest::Pixel;

using render::BlendMode;

// Colours passed to draws; the kRed and kWhite imported above are the Pixel values expected back
// from the target.
const math::Color kRedColour(1, 0, 0, 1);
const math::Color kWhiteColour(1, 1, 1, 1);

class RenderGLDrawTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no test draws without a display
    // and a started device.
    void SetUp() override {
        ASSERT_TRUE(display_.IsRunning()) << display_.Error();
        ASSERT_TRUE(rendertest::StartGlDevice(device_));
        // Every test starts inside a scene whose target was cleared, which the black expectations
        // in the tests rely on.
        BeginFrame();
    }

    void TearDown() override {
        // Textures are released first, while the device that allocated them still exists.
        textures_.clear();
        rendertest::StopGlDevice(device_);
    }

    void BeginFrame() {
        device_->BeginScene();
        // Asserted so that a BeginScene that did not take effect stops the test before anything is
        // drawn outside a scene.
        ASSERT_TRUE(device_->IsInScene());
        device_->Clear();
    }

    // Reads the target as drawn so far; the frame goes on.
    void Capture() {
        // Draws may still be gathered inside the device; without this flush the read would miss
        // them.
        device_->FlushDraws();
        // Four bytes per RGBA pixel of the fixed 800 by 600 target; At indexes into it with the
        // same sizes.
        frame_.assign(800 * 600 * 4, 0);
        glReadBuffer(GL_BACK);
        // Rows come back with no padding, so row r starts at r * 800 * 4, as At assumes.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, 800, 600, GL_RGBA, GL_UNSIGNED_BYTE, frame_.data());
    }

    // x from the left, y from the top.
    Pixel At(int x, int y) const {
        // GL returns the bottom row first, so y from the top becomes row 599 - y; At(0, 0) reads
        // from byte 599 * 800 * 4 = 1,916,800.
        const size_t at = (static_cast<size_t>(599 - y) * 800 + x) * 4;
        // Alpha is read but dropped; the tests compare colour only.
        return {frame_[at], frame_[at + 1], frame_[at + 2]};
    }

    // A page region holding a plain image of that colour inside its border.
    render::ITexture* PageImage(const math::Color& colour) {
        // The 10 by 10 bitmap goes through AllocateTexture; the one-page test below expects three
        // such images to end up in a single page.
        render::Bitmap bitmap(10, 10);
        bitmap.Fill(colour);
        textures_.emplace_back(device_->AllocateTexture(bitmap));
        return textures_.back().get();
    }

    render::ITexture* Standalone(const math::Color& colour) {
        // Unlike PageImage this is a texture of its own from CreateTexture, filled between Lock
        // and Unlock; the returned pointer stays owned by textures_.
        textures_.emplace_back(device_->CreateTexture(8, 8));
        textures_.back()->Lock(false);
        textures_.back()->Fill(colour);
        textures_.back()->Unlock();
        return textures_.back().get();
    }

    // Declared before device_, so it is built first and destroyed last, outliving the device that
    // draws on it.
    testsupport::XvfbDisplay display_;
    std::unique_ptr<render::RenderGL> device_;
    std::vector<std::unique_ptr<render::ITexture>> textures_;
    std::vector<unsigned char> frame_;
};

// Each case gets its own 10-pixel column: background first with blending off, then the source
// under the case's rule, and all column centres are checked after one capture.
TEST_F(RenderGLDrawTest, EachBlendModeAgainstAKnownBackground) {
    struct Case {
        int mode;
        Pixel expected;
    };
    // Background (127, 63, 0); source (255, 127, 255) at alpha 127.
    const Case cases[] = {
        {0, {255, 127, 255}}, {1, {191, 95, 127}},  {2, {254, 126, 127}},
        {3, {127, 63, 0}},    {4, {255, 127, 255}}, {5, {127, 31, 0}},
        {6, {255, 190, 255}}, {9, {255, 190, 255}},  // 9 after 6: the rule of 6 stays
    };
    // As bytes the background is (127, 63, 0) and the source alpha is 127; case 1 expects (191,
    // 95, 127), the half-and-half mix, e.g. red (255 + 127) / 2 = 191.
    const math::Color background(0.5f, 0.25f, 0.0f, 1.0f);
    const math::Color source(1.0f, 0.5f, 1.0f, 0.5f);
    int x = 0;
    for (const Case& c : cases) {
        // Blending is off for the background so its colour lands exactly, whatever rule the
        // previous column left set.
        device_->SetBlendMode(BlendMode::None);
        device_->FillRect(math::Rect(x, 0, x + 10, 10), background);
        // Only case 9 sets Additive first, and its expectation equals that of case 6.
        if (c.mode == 9) {
            device_->SetBlendMode(BlendMode::Additive);
        }
        device_->SetBlendMode(static_cast<BlendMode>(c.mode));
        device_->FillRect(math::Rect(x, 0, x + 10, 10), source);
        x += 10;
    }
    Capture();
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        // Each column is sampled at its centre, x = 10 * i + 5, y = 5.
        EXPECT_TRUE(Near(At(static_cast<int>(i) * 10 + 5, 5), cases[i].expected))
            << "mode " << cases[i].mode;
    }
}

// Rect(0, 0, 10, 10) must cover pixels 0 to 9 only. The first quad runs clockwise on screen with y
// down and is drawn; the same square listed the other way round leaves black at (45, 5).
TEST_F(RenderGLDrawTest, RectanglesCoverExactlyTheirPixelsAndQuadsDropCounterClockwiseOnes) {
    device_->FillRect(math::Rect(0, 0, 10, 10), kWhiteColour);
    const math::Vector2 clockwise[4] = {{20, 0}, {30, 0}, {30, 10}, {20, 10}};
    const math::Vector2 counter[4] = {{40, 0}, {40, 10}, {50, 10}, {50, 0}};
    device_->DrawQuad(clockwise, kRedColour);
    device_->DrawQuad(counter, kRedColour);
    Capture();
    EXPECT_TRUE(Near(At(0, 0), kWhite));
    EXPECT_TRUE(Near(At(9, 9), kWhite));
    EXPECT_TRUE(Near(At(10, 9), kBlack));
    EXPECT_TRUE(Near(At(9, 10), kBlack));
    EXPECT_TRUE(Near(At(25, 5), kRed));
    EXPECT_TRUE(Near(At(45, 5), kBlack));
}

// Red replaces the white vertex colour. Inside the pushed modulation, alpha 0.5 halves red over
// black to 127, for the textured rect and for the triangle, whose own blue is replaced too. After
// PopModulation, red again replaces green at column 30.
TEST_F(RenderGLDrawTest, ModulationReplacesTheColourAndNests) {
    render::ITexture* white = PageImage(kWhiteColour);
    device_->ModulateColor(kRedColour);
    device_->DrawTexturedRect(math::Rect(0, 0, 10, 10), kWhiteColour, white, math::Rect::Unit);
    device_->PushModulation();
    device_->ModulateAlpha(0.5f);
    device_->DrawTexturedRect(math::Rect(10, 0, 20, 10), kWhiteColour, white, math::Rect::Unit);
    device_->DrawTriangle({20, 0}, {30, 0}, {20, 10}, math::Color(0, 0, 1, 1));
    device_->PopModulation();
    device_->DrawTexturedRect(math::Rect(30, 0, 40, 10), math::Color(0, 1, 0, 1), white,
                              math::Rect::Unit);
    device_->FillRect(math::Rect(40, 0, 50, 10), kWhiteColour);  // modulation ignored
    // Once cleared, the vertex colour shows again: blue at column 50.
    device_->ClearColorModulation();
    device_->DrawTexturedRect(math::Rect(50, 0, 60, 10), math::Color(0, 0, 1, 1), white,
                              math::Rect::Unit);
    Capture();
    EXPECT_TRUE(Near(At(5, 5), kRed));
    EXPECT_TRUE(Near(At(15, 5), {127, 0, 0}));
    EXPECT_TRUE(Near(At(22, 2), {127, 0, 0}));
    EXPECT_TRUE(Near(At(35, 5), kRed));
    EXPECT_TRUE(Near(At(45, 5), kWhite));
    EXPECT_TRUE(Near(At(55, 5), {0, 0, 255}));
}

// The clip rectangle moves with the view: (0, 0, 50, 50) under a view shifted by 100 lets the fill
// show only on x 100 to 149, so (151, 20) and (50, 20) stay black.
TEST_F(RenderGLDrawTest, ClipRectanglesFollowTheWorldAndLieBeforeTheView) {
    device_->SetView(math::Matrix4::Translation(100, 0, 0));
    device_->SetClipRect(math::Rect(0, 0, 50, 50));
    device_->FillRect(math::Rect(0, 0, 200, 200), kWhiteColour);
    device_->SetView(math::Matrix4::Identity);
    // The world shift of 300 applies to the clip set next and to the last fill, which lands at
    // (600, 300, 610, 310) and is checked at (605, 305).
    device_->SetWorld(math::Matrix4::Translation(0, 300, 0));
    device_->PushClip();
    device_->SetClipRect(math::Rect(10, 10, 20, 20));  // (10, 310, 20, 320)
    device_->FillRect(math::Rect(0, 0, 100, 100), kRedColour);
    device_->PopClip();
    // PopClip restored the clip from before PushClip; disabling it lets the last fill show at x
    // 600, outside both clips.
    device_->DisableClip();
    device_->FillRect(math::Rect(600, 0, 610, 10), kRedColour);
    Capture();
    EXPECT_TRUE(Near(At(120, 20), kWhite));
    EXPECT_TRUE(Near(At(149, 49), kWhite));
    EXPECT_TRUE(Near(At(151, 20), kBlack));
    EXPECT_TRUE(Near(At(120, 51), kBlack));
    EXPECT_TRUE(Near(At(50, 20), kBlack));
    EXPECT_TRUE(Near(At(15, 315), kRed));
    EXPECT_TRUE(Near(At(25, 315), kBlack));
    EXPECT_TRUE(Near(At(605, 305), kRed));
}

TEST_F(RenderGLDrawTest, StencilMaskShowsAnImageOnlyInsideTheShape) {
    device_->ClearStencil();
    device_->EnableStencil();
    device_->BeginStencilWrite();
    // KeepTarget keeps the triangle out of the colour buffer while it marks the stencil.
    device_->SetBlendMode(BlendMode::KeepTarget);
    device_->DrawTriangle({0, 0}, {100, 0}, {0, 100}, kWhiteColour);
    Capture();
    EXPECT_TRUE(Near(At(10, 10), kBlack));  // the picture is untouched
    // From here draws land only where the triangle marked: (10, 10) is inside it, while (90, 90)
    // is outside because 90 + 90 > 100.
    device_->BeginStencilTest();
    device_->SetBlendMode(BlendMode::Alpha);
    device_->FillRect(math::Rect(0, 0, 100, 100), kRedColour);
    device_->DisableStencil();
    // With the stencil off, this fill at x 200 shows although the triangle never reached there.
    device_->FillRect(math::Rect(200, 0, 210, 10), kRedColour);
    Capture();
    EXPECT_TRUE(Near(At(10, 10), kRed));
    EXPECT_TRUE(Near(At(90, 90), kBlack));
    EXPECT_TRUE(Near(At(205, 5), kRed));
}

// Three 10 by 10 images share one page. Each is drawn 16 pixels wide, and its corner pixels 0 and
// 15 must keep its own colour with nothing taken from the images packed beside it.
TEST_F(RenderGLDrawTest, ImagesOfOnePageDrawSideBySideWithoutTheirNeighbours) {
    const math::Color colours[3] = {kRedColour, math::Color(0, 1, 0, 1), math::Color(0, 0, 1, 1)};
    render::ITexture* images[3];
    for (int i = 0; i < 3; ++i) {
        images[i] = PageImage(colours[i]);
    }
    ASSERT_EQ(device_->GetPages().size(), 1u);
    const Pixel expected[3] = {kRed, {0, 255, 0}, {0, 0, 255}};
    for (int i = 0; i < 3; ++i) {
        device_->DrawTexturedRect(math::Rect(i * 20, 0, i * 20 + 16, 16), kWhiteColour, images[i],
                                  math::Rect::Unit);
    }
    // Linear filtering mixes neighbouring texels, so the green image scaled to 64 pixels is
    // checked at its centre, (32, 52), which must still be pure green.
    device_->SetFiltering(render::FilterMode::Linear);
    device_->DrawTexturedRect(math::Rect(0, 20, 64, 84), kWhiteColour, images[1], math::Rect::Unit);
    Capture();
    for (int i = 0; i < 3; ++i) {
        for (int edge : {0, 15}) {
            EXPECT_TRUE(Near(At(i * 20 + edge, edge), expected[i])) << "image " << i;
        }
    }
    EXPECT_TRUE(Near(At(32, 52), {0, 255, 0}));
}

// A standalone texture and a page region both go through DrawTexturedQuad with the unit rect.
TEST_F(RenderGLDrawTest, QuadsTakeStandaloneTexturesAndPageRegionsAlike) {
    render::ITexture* region = PageImage(math::Color(0, 1, 0, 1));
    render::ITexture* own = Standalone(kRedColour);
    const math::Vector2 left[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const math::Vector2 right[4] = {{20, 0}, {30, 0}, {30, 10}, {20, 10}};
    device_->DrawTexturedQuad(left, kWhiteColour, own, math::Rect::Unit);
    device_->DrawTexturedQuad(right, kWhiteColour, region, math::Rect::Unit);
    // Both textures and both colours multiply channel by channel: red 1 * 1 * 0.5 * 1 = 0.5, green
    // 0.5 * 1 * 1 * 1 = 0.5, blue 1 * 1 * 1 * 0 = 0, read back as (127, 127, 0).
    device_->DrawDualTexturedQuad(math::Rect(40, 0, 50, 10), math::Color(1, 1, 1, 1),
                                  Standalone(math::Color(1, 0.5f, 1, 1)), math::Rect::Unit,
                                  math::Color(0.5f, 1, 1, 1), Standalone(math::Color(1, 1, 0, 1)));
    // With both textures null only the colours multiply: blue times white stays blue.
    device_->DrawDualTexturedQuad(math::Rect(60, 0, 70, 10), math::Color(0, 0, 1, 1), nullptr,
                                  math::Rect::Unit, kWhiteColour, nullptr);
    Capture();
    EXPECT_TRUE(Near(At(5, 5), kRed));
    EXPECT_TRUE(Near(At(25, 5), {0, 255, 0}));  // the region, not the whole page
    EXPECT_TRUE(Near(At(45, 5), {127, 127, 0}));
    EXPECT_TRUE(Near(At(65, 5), {0, 0, 255}));
}

TEST_F(RenderGLDrawTest, TileQuadsDrawTheirTextureOrTheirColourWhenItIsMissing) {
    const math::Vector2 textured[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const math::Vector2 plain[4] = {{20, 0}, {30, 0}, {30, 10}, {20, 10}};
    const math::Vector2 broken[4] = {{40, 0}, {50, 0}, {50, 10}, {40, 10}};
    // White texels let the tile's colour show unchanged, so the textured quad reads back blue.
    const core::ptr<render::ITexture> own(device_->CreateTexture(8, 8));
    own->Lock(false);
    own->Fill(kWhiteColour);
    own->Unlock();
    // The texture stays bound after the first quad; neither the plain tile
    // nor one whose texture failed to load may pick it up: both show their
    // colour.
    device_->DrawTileQuad(textured, render::Tile(own, math::Color(0, 0, 1, 1)));
    device_->DrawTileQuad(plain, render::Tile(core::ptr<render::ITexture>(), kRedColour));
    render::Tile missing = render::Tile::FromTextureName("data/gfx/none.png");
    missing.SetColor(math::Color(0, 1, 0, 1));
    device_->DrawTileQuad(broken, missing);
    render::TextureManager::Destroy();
    Capture();
    EXPECT_TRUE(Near(At(5, 5), {0, 0, 255}));
    EXPECT_TRUE(Near(At(25, 5), kRed));
    EXPECT_TRUE(Near(At(45, 5), {0, 255, 0}));
}

TEST_F(RenderGLDrawTest, VertexAndIndexBuffersDrawTriangleLists) {
    // Collects log lines; the check at the end allows exactly one, for the refused index.
    testsupport::LogCapture log;
    std::unique_ptr<render::IVertexBuffer> vertices(device_->CreateVertexBuffer(7));
    const math::Vector2 corners[4] = {{0, 0}, {50, 0}, {50, 50}, {0, 50}};
    const int order[7] = {0, 1, 2, 0, 2, 3, 1};  // the seventh is no triangle
    vertices->Lock();
    for (int i = 0; i < 7; ++i) {
        const math::Vector2& c = corners[order[i]];
        vertices->SetVertex(i, math::Vector3(c.x, c.y, 0), math::Vector2(0, 0), kRedColour);
    }
    vertices->Unlock();
    // Triangles 0-1-2 and 0-2-3 cover both halves of the 50-pixel square, checked at (40, 10) and
    // (10, 40); the leftover seventh vertex must log nothing.
    vertices->SetCount(7);
    device_->DrawVertexBuffer(vertices.get(), nullptr);

    std::unique_ptr<render::IVertexBuffer> square(device_->CreateVertexBuffer(4));
    square->Lock();
    for (int i = 0; i < 4; ++i) {
        square->SetVertex(i, math::Vector3(corners[i].x + 100, corners[i].y, 0),
                          math::Vector2(0, 0), kWhiteColour);
    }
    square->Unlock();
    square->SetCount(4);
    // Each call builds a fresh index buffer of capacity 6 and draws the four-vertex square, based
    // at x 100, under the current world.
    auto indexed = [this, &square](std::initializer_list<int> values) {
        std::unique_ptr<render::IIndexBuffer> indices(device_->CreateIndexBuffer(6));
        indices->Lock();
        int i = 0;
        for (int value : values) {
            indices->SetIndex(i++, value);
        }
        indices->Unlock();
        indices->SetCount(i);
        device_->DrawIndexed(square.get(), indices.get(), nullptr);
    };
    indexed({0, 1, 2, 0, 2, 3});
    // From here the square lies at x 200 to 250; black at (225, 25) shows that neither of the next
    // two draws put anything there.
    device_->SetWorld(math::Matrix4::Translation(100, 0, 0));
    indexed({0, 3, 2, 0, 2, 1});  // counter-clockwise: dropped
    // Index 4 names a fifth vertex of a four-vertex square; the log line checked below is what it
    // produces.
    indexed({0, 1, 4});           // beyond the vertices: refused
    Capture();
    EXPECT_TRUE(Near(At(40, 10), kRed));
    EXPECT_TRUE(Near(At(10, 40), kRed));
    EXPECT_TRUE(Near(At(125, 25), kWhite));
    EXPECT_TRUE(Near(At(225, 25), kBlack));
    EXPECT_EQ(log.Lines(),
              std::vector<std::string>{"Error: index 4 beyond the 4 vertices of its buffer"});
}

// The same seeded scene is drawn once with draws gathered and once one by one, and the two
// captures must match byte for byte.
TEST_F(RenderGLDrawTest, GatheredDrawsGiveTheSamePixelsAsDrawsOneByOne) {
    render::ITexture* images[2] = {PageImage(math::Color(1, 0.5f, 0, 0.75f)),
                                   PageImage(math::Color(0, 0.5f, 1, 1))};
    auto scene = [this, &images] {
        device_->Clear();
        // Reseeding gives both passes the same 400 positions.
        srand(7);
        for (int i = 0; i < 400; ++i) {
            const float x = static_cast<float>(rand() % 760);
            const float y = static_cast<float>(rand() % 560);
            const math::Rect rect(x, y, x + 32, y + 32);
            const math::Color tint(0.25f * (i % 5), 1, 0.5f, 0.8f);
            switch (i % 7) {
                case 0:
                    device_->FillRect(rect, tint);
                    break;
                case 1:
                    device_->DrawTriangle({x, y}, {x + 40, y}, {x, y + 40}, tint);
                    break;
                default:
                    // The image alternates every third draw, (i / 3) % 2, so gathered runs keep
                    // changing texture.
                    device_->DrawTexturedRect(rect, tint, images[(i / 3) % 2], math::Rect::Unit);
            }
            // Mid-scene state changes: multiples of 100 choose Additive and the other multiples of
            // 50 choose Alpha; the world shift is i % 9, e.g. 5 for i = 50.
            if (i % 50 == 0) {
                device_->SetBlendMode(i % 100 == 0 ? BlendMode::Additive : BlendMode::Alpha);
                device_->SetWorld(math::Matrix4::Translation(static_cast<float>(i % 9), 0, 0));
                device_->ModulateAlpha(0.9f);
            }
        }
        // What the loop changed is put back so the second pass starts from the same state as the
        // first.
        device_->SetBlendMode(BlendMode::Alpha);
        device_->SetWorld(math::Matrix4::Identity);
        device_->ClearAlphaModulation();
        Capture();
    };
    scene();
    const std::vector<unsigned char> gathered = frame_;
    device_->SetBatching(false);
    scene();
    EXPECT_TRUE(gathered == frame_);
    // An all-zero frame would match trivially, so at least one byte must be non-zero.
    EXPECT_NE(std::count(frame_.begin(), frame_.end(), 0), static_cast<long>(frame_.size()));
}

}  // namespace
