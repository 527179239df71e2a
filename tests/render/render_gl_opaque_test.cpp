/*
 * Checks that the GL device's opaque shortcuts (drawing unblended, skipping the frame's clear and
 * copying pictures shown one texel to a pixel straight onto the target) give exactly the pixels of
 * the plain blended path. Each test goes through SameFrameAsBlended, which runs one draw function
 * in two frames built by Frame: first with the shortcuts off over a black target, then with them
 * on over white leftovers, and it demands equal RGBA. Pictures come from Picture, which fills an
 * image with a pattern that changes from texel to texel inside a one-texel border, so a wrong
 * sample or a leftover pixel shows. Further checks read the blend rule after a frame, GL's blend
 * flag after a buffer draw, or the device's count of straight copies.
 */
#include <SDL_opengl.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "frame_pixels.h"
#include "gl_test_device.h"
#include "render/bitmap.h"
#include "render/itexture.h"
#include "render/ivertex_buffer.h"
#include "render/render_gl.h"
#include "math/matrix4.h"
#include "support/xvfb_display.h"

// The device leaves blending off for opaque rectangles and skips the frame's
// clear when its first draw covers the screen opaquely; neither may change a
// pixel. Each frame is drawn with those shortcuts over white leftovers of an
// earlier frame, and without them: where a skipped clear or an unblended
// rectangle was wrong, the two differ.
namespace {

using render::BlendMode;
using rendertest::FramePixels;
using rendertest::Pixel;

// The target's size: DrawFullScreen covers exactly this rectangle, and pixel coordinates run to
// 799 and 599.
constexpr int kWidth = 800;
constexpr int kHeight = 600;

// A texel that differs from its neighbours, so a misplaced sample shows.
uint32_t PatternTexel(int x, int y) {
    // Alpha is 255; red, green and blue take x * 7, y * 5 and x + y, each kept to 8 bits. So (400,
    // 300) gives (240, 220, 188), and one step right changes red by 7.
    return 0xff000000u | static_cast<uint32_t>((x * 7) & 255) << 16 |
           static_cast<uint32_t>((y * 5) & 255) << 8 | static_cast<uint32_t>((x + y) & 255);
}

// Reads the channels from the same bit positions PatternTexel used and drops alpha: the colour
// expected where texel (x, y) shows one to one.
Pixel PatternPixel(int x, int y) {
    const uint32_t t = PatternTexel(x, y);
    return {static_cast<int>(t >> 16 & 255), static_cast<int>(t >> 8 & 255),
            static_cast<int>(t & 255)};
}

class RenderGLOpaqueTest : public ::testing::Test {
protected:
    // No scene is begun here; Frame opens and ends one for each frame a test draws.
    void SetUp() override {
        ASSERT_TRUE(display_.IsRunning()) << display_.Error();
        ASSERT_TRUE(rendertest::StartGlDevice(device_));
    }

    void TearDown() override {
        // Textures are released while the device that allocated them still exists.
        textures_.clear();
        rendertest::StopGlDevice(device_);
    }

    // The pattern as a decoded image arrives: inside a transparent border.
    // `alpha` sets the alpha of one texel, (5, 5), of the image.
    render::ITexture* Picture(int width, int height, uint32_t alpha = 255) {
        // Pattern texel (x, y) lands at (x + 1, y + 1), leaving a one-texel ring around the image.
        render::Bitmap bitmap(width + 2, height + 2);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                bitmap.SetPixel(x + 1, y + 1, PatternTexel(x, y));
            }
        }
        // Bitmap (6, 6) holds pattern texel (5, 5); its colour is kept and only the top byte is
        // replaced, so alpha is expected in 0 to 255, and 0 gives the holed pictures below.
        const uint32_t centre = bitmap.GetPixel(6, 6);
        bitmap.SetPixel(6, 6, (centre & 0x00ffffffu) | alpha << 24);
        textures_.emplace_back(device_->AllocateTexture(bitmap));
        return textures_.back().get();
    }

    // A frame as the game draws one (scene, clear, draws) over what an
    // earlier frame left in the target.
    std::unique_ptr<FramePixels> Frame(float leftover, const std::function<void()>& draw) {
        // EXPECT rather than ASSERT, since gtest's fatal asserts cannot be used in a function that
        // returns a value.
        device_->BeginScene();
        EXPECT_TRUE(device_->IsInScene());
        // The grey leftover is painted through GL directly, bypassing the device, so only the
        // device's own Clear, or draws covering it, may remove it.
        glClearColor(leftover, leftover, leftover, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        device_->Clear();
        draw();
        // Pixels are taken while the scene is still open, before EndScene.
        auto pixels = std::make_unique<FramePixels>(*device_);
        device_->EndScene();
        return pixels;
    }

    // The frame drawn with the shortcuts over white leftovers must be the
    // one drawn without them, every rectangle blended over a cleared target.
    std::unique_ptr<FramePixels> SameFrameAsBlended(const std::function<void()>& draw) {
        // The draw function runs in both frames, so any state it changes must be restored by its
        // end or the second frame starts differently.
        device_->SetOpaqueShortcuts(false);
        std::unique_ptr<FramePixels> blended = Frame(0.0f, draw);
        device_->SetOpaqueShortcuts(true);
        std::unique_ptr<FramePixels> shortcut = Frame(1.0f, draw);
        // Whole RGBA arrays are compared, so a single stray leftover pixel fails the case.
        EXPECT_TRUE(shortcut->Rgba() == blended->Rgba()) << "the shortcuts changed the picture";
        return shortcut;
    }

    void DrawFullScreen(render::ITexture* texture, const math::Color& colour) {
        // With a kWidth by kHeight picture and the unit rect this maps one texel to each pixel.
        device_->DrawTexturedRect(math::Rect(0, 0, kWidth, kHeight), colour, texture,
                                  math::Rect::Unit);
    }

    testsupport::XvfbDisplay display_;
    std::unique_ptr<render::RenderGL> device_;
    std::vector<std::unique_ptr<render::ITexture>> textures_;
};

TEST_F(RenderGLOpaqueTest, AnOpaqueFullScreenPictureShowsExactlyItsTexels) {
    render::ITexture* page_picture = Picture(kWidth, kHeight);
    const std::unique_ptr<FramePixels> frame =
        SameFrameAsBlended([&] { DrawFullScreen(page_picture, math::Color(1, 1, 1, 1)); });
    // The corners, the centre and the (5, 5) texel changed by Picture (kept at 255 here) must
    // equal the pattern exactly, with no tolerance.
    for (const auto& [x, y] : {std::pair{0, 0}, {5, 5}, {799, 0}, {400, 300}, {0, 599}, {799, 599}}) {
        const Pixel shown = frame->At(x, y);
        const Pixel texel = PatternPixel(x, y);
        EXPECT_TRUE(shown.r == texel.r && shown.g == texel.g && shown.b == texel.b)
            << "at (" << x << ", " << y << ")";
    }
    // The shortcut must not leave another blend rule visible to callers: the device still reports
    // Alpha after the frame.
    EXPECT_EQ(device_->GetBlendMode(), BlendMode::Alpha);
}

TEST_F(RenderGLOpaqueTest, AHalfTransparentLayerBlendsOverAnOpaqueOne) {
    render::ITexture* background = Picture(kWidth, kHeight);
    render::ITexture* layer = Picture(200, 100);
    const std::unique_ptr<FramePixels> frame = SameFrameAsBlended([&] {
        DrawFullScreen(background, math::Color(1, 1, 1, 1));
        device_->DrawTexturedRect(math::Rect(100, 100, 300, 200), math::Color(1, 1, 1, 0.5f),
                                  layer, math::Rect::Unit);
        // Opaque again, and then half transparent once more.
        device_->FillRect(math::Rect(500, 100, 600, 200), math::Color(0, 0, 1, 1));
        device_->FillRect(math::Rect(550, 150, 650, 250), math::Color(1, 0, 0, 0.5f));
    });
    // Colour alpha 0.5 gives the top a weight of 127 and the layer under it 128, out of 255:
    // mix({255, 0, 0}, {0, 0, 255}) is (127, 0, 128).
    const auto mix = [](const Pixel& top, const Pixel& under) {
        const auto channel = [](int a, int b) { return (a * 127 + b * 128) / 255; };
        return Pixel{channel(top.r, under.r), channel(top.g, under.g), channel(top.b, under.b)};
    };
    // The layer sits at (100, 100), so screen (150, 130) shows layer texel (50, 30) over
    // background texel (150, 130).
    EXPECT_TRUE(rendertest::Near(frame->At(150, 130), mix(PatternPixel(50, 30),
                                                          PatternPixel(150, 130))));
    // (520, 120) lies under the opaque blue only; (620, 230) lies under the half red but right of
    // the blue, so red mixes with the background.
    EXPECT_TRUE(rendertest::Near(frame->At(520, 120), {0, 0, 255}));
    EXPECT_TRUE(rendertest::Near(frame->At(575, 175), mix({255, 0, 0}, {0, 0, 255})));
    EXPECT_TRUE(rendertest::Near(frame->At(620, 230), mix({255, 0, 0}, PatternPixel(620, 230))));
}

// Each of these draws leaves some of what lies under it to blend with: the
// frame's clear, or an earlier picture.
TEST_F(RenderGLOpaqueTest, DrawsNotOpaqueEverywhereStayBlendedOverTheClear) {
    struct Case {
        const char* what;
        std::function<void(render::ITexture* opaque, render::ITexture* holed)> draw;
    };
    const Case cases[] = {
        {"a texel with alpha", [&](auto*, auto* holed) { DrawFullScreen(holed, {1, 1, 1, 1}); }},
        {"a colour with alpha", [&](auto* opaque, auto*) { DrawFullScreen(opaque, {1, 1, 1, 0.99f}); }},
        {"modulated alpha",
         [&](auto* opaque, auto*) {
             // Alpha modulation makes an opaque draw half transparent; it is cleared again because
             // the lambda runs in both frames.
             device_->ModulateAlpha(0.5f);
             DrawFullScreen(opaque, {1, 1, 1, 1});
             device_->ClearAlphaModulation();
         }},
        {"linear filtering over the transparent border",
         [&](auto* opaque, auto*) {
             // Magnifying the top-left quarter with linear filtering lets the transparent border
             // texels mix into the top and left edges.
             device_->SetFiltering(render::FilterMode::Linear);
             device_->DrawTexturedRect(math::Rect(0, 0, kWidth, kHeight), {1, 1, 1, 1}, opaque,
                                       math::Rect(0, 0, 0.5f, 0.5f));
         }},
        {"coordinates beyond the image, over a white picture",
         [&](auto* opaque, auto*) {
             // A white opaque fill first, so texels sampled beyond the image by the 0.05 overhang
             // on either side have white to blend with.
             device_->FillRect(math::Rect(0, 0, kWidth, kHeight), {1, 1, 1, 1});
             device_->DrawTexturedRect(math::Rect(0, 0, 400, kHeight), {1, 1, 1, 1}, opaque,
                                       math::Rect(-0.05f, 0, 0.5f, 1));
             device_->DrawTexturedRect(math::Rect(400, 0, kWidth, kHeight), {1, 1, 1, 1}, opaque,
                                       math::Rect(0.5f, 0, 1.05f, 1));
         }},
        {"short of the screen",
         [&](auto* opaque, auto*) {
             // Starts at x = 1, leaving column 0 to the clear.
             device_->DrawTexturedRect(math::Rect(1, 0, kWidth, kHeight), {1, 1, 1, 1}, opaque,
                                       math::Rect::Unit);
         }},
        {"clipped",
         [&](auto* opaque, auto*) {
             // Only the left half of the screen is drawn; the full-screen clip set afterwards lets
             // the next frame draw everywhere again.
             device_->SetClipRect(math::Rect(0, 0, 400, 600));
             DrawFullScreen(opaque, {1, 1, 1, 1});
             device_->SetClipRect(math::Rect(0, 0, kWidth, kHeight));
         }},
        {"slanted",
         [&](auto* opaque, auto*) {
             device_->PushWorld();
             // A shear slants the rectangle, so its edges no longer follow the pixel grid.
             device_->MultiplyWorld(math::Matrix4(1, 0.3f, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1));
             device_->DrawTexturedRect(math::Rect(-100, 0, 900, kHeight), {1, 1, 1, 1}, opaque,
                                       math::Rect::Unit);
             device_->PopWorld();
         }},
    };
    render::ITexture* opaque = Picture(kWidth, kHeight);
    // Alpha 0 at texel (5, 5): one clear texel in an otherwise opaque picture.
    render::ITexture* holed = Picture(kWidth, kHeight, 0);
    for (const Case& c : cases) {
        // Failures inside the loop are reported with the case's name.
        SCOPED_TRACE(c.what);
        SameFrameAsBlended([&] { c.draw(opaque, holed); });
    }
}

// Only the Alpha and Replace rules give the source itself for an opaque
// source; under the others the cleared target takes part.
TEST_F(RenderGLOpaqueTest, EveryBlendRuleDrawsOverTheClear) {
    // A full-screen opaque picture drawn under each rule: over the black clear KeepTarget and
    // Multiply leave black, and the rest show the pattern, e.g. (199, 103, 188) at (321, 123).
    struct Case {
        BlendMode mode;
        bool shows_picture;
    };
    const Case cases[] = {
        {BlendMode::None, true},       {BlendMode::Alpha, true},
        {BlendMode::AlphaAdditive, true}, {BlendMode::KeepTarget, false},
        {BlendMode::Replace, true},    {BlendMode::Multiply, false},
        {BlendMode::Additive, true},
    };
    render::ITexture* picture = Picture(kWidth, kHeight);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        const std::unique_ptr<FramePixels> frame = SameFrameAsBlended([&] {
            device_->SetBlendMode(c.mode);
            DrawFullScreen(picture, math::Color(1, 1, 1, 1));
            // Checked inside the draw function, in both frames, right after the draw.
            EXPECT_EQ(device_->GetBlendMode(), c.mode);
        });
        const Pixel shown = frame->At(321, 123);
        const Pixel expected = c.shows_picture ? PatternPixel(321, 123) : Pixel{0, 0, 0};
        EXPECT_TRUE(rendertest::Near(shown, expected));
    }
}

// A layer of quads in a vertex buffer, as the level view draws its tiles,
// is drawn with blending off when every vertex is opaque and inside an
// opaque image; otherwise blended. Either way the pixels are the blended ones.
TEST_F(RenderGLOpaqueTest, AnOpaqueLayerOfQuadsIsDrawnUnblendedWithTheBlendedPixels) {
    // The members after what have defaults, so a case such as {"a texel with alpha", 128} keeps
    // unit coordinates, Alpha, point filtering and unblended false.
    struct Case {
        const char* what;
        uint32_t texel_alpha = 255;
        float vertex_alpha = 1.0f;
        math::Rect uv = math::Rect::Unit;
        BlendMode mode = BlendMode::Alpha;
        render::FilterMode filter = render::FilterMode::Point;
        bool unblended = false;
    };
    const Case cases[] = {
        {"opaque", 255, 1.0f, math::Rect::Unit, BlendMode::Alpha, render::FilterMode::Point, true},
        {"opaque, replacing", 255, 1.0f, math::Rect::Unit, BlendMode::Replace,
         render::FilterMode::Point, true},
        {"a texel with alpha", 128},
        {"a vertex with alpha", 255, 0.99f},
        {"coordinates beyond the image", 255, 1.0f, math::Rect(0, 0, 1.05f, 1)},
        {"multiplied", 255, 1.0f, math::Rect::Unit, BlendMode::Multiply},
        {"linear filtering over the transparent border", 255, 1.0f, math::Rect::Unit,
         BlendMode::Alpha, render::FilterMode::Linear},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A 200 by 100 picture for 200 by 100 pixels, one texel to a pixel; each case gets a new
        // picture with its own texel alpha.
        render::ITexture* picture = Picture(200, 100, c.texel_alpha);
        // The case's image coordinates are mapped into the page by MapUVRect and scaled by GetMaxU
        // and GetMaxV before they go into the vertices.
        const math::Rect mapped = picture->MapUVRect(c.uv);
        const float left = mapped.left * picture->GetMaxU();
        const float right = mapped.right * picture->GetMaxU();
        const float top = mapped.top * picture->GetMaxV();
        const float bottom = mapped.bottom * picture->GetMaxV();
        const float a = c.vertex_alpha;
        // Two quads side by side, each half of the picture.
        const float middle = (left + right) / 2;
        // Twelve vertices make four triangles: two 100 by 100 quads at x 100 to 200 and 200 to
        // 300, y 100 to 200, meeting at the middle coordinate.
        const render::Vertex vertices[] = {
            {100, 100, 0, left, top, 1, 1, 1, a},     {200, 100, 0, middle, top, 1, 1, 1, a},
            {200, 200, 0, middle, bottom, 1, 1, 1, a}, {100, 100, 0, left, top, 1, 1, 1, a},
            {200, 200, 0, middle, bottom, 1, 1, 1, a}, {100, 200, 0, left, bottom, 1, 1, 1, a},
            {200, 100, 0, middle, top, 1, 1, 1, a},   {300, 100, 0, right, top, 1, 1, 1, a},
            {300, 200, 0, right, bottom, 1, 1, 1, a}, {200, 100, 0, middle, top, 1, 1, 1, a},
            {300, 200, 0, right, bottom, 1, 1, 1, a}, {200, 200, 0, middle, bottom, 1, 1, 1, a},
        };
        const std::unique_ptr<render::IVertexBuffer> layer(device_->CreateVertexBuffer(12));
        layer->SetCount(12);
        layer->Lock();
        layer->SetVertices(0, vertices, 12);
        layer->Unlock();
        bool blending = true;
        SameFrameAsBlended([&] {
            device_->SetBlendMode(c.mode);
            device_->SetFiltering(c.filter);
            device_->DrawVertexBuffer(layer.get(), picture);
            // Read from GL straight after the layer, before the half-transparent fill; the lambda
            // runs twice, so the value kept comes from the frame with the shortcuts on.
            blending = glIsEnabled(GL_BLEND) == GL_TRUE;
            // A half-transparent fill over the right quad and past it, so blending has to work
            // again after an unblended layer.
            device_->FillRect(math::Rect(250, 150, 350, 250), math::Color(1, 0, 0, 0.5f));
            device_->SetFiltering(render::FilterMode::Point);
            device_->SetBlendMode(BlendMode::Alpha);
        });
        EXPECT_EQ(blending, !c.unblended);
    }
}

// A white opaque picture shown one texel to a pixel is copied onto the
// target instead of drawn, and so are the opaque rows of one that is not
// opaque everywhere; the copy must give the drawn pixels, in the order of
// the draws around it.
TEST_F(RenderGLOpaqueTest, OneTexelToAPixelIsCopiedWithTheDrawnPixels) {
    struct Case {
        const char* what;
        std::function<void(render::ITexture* frame_sized, render::ITexture* small)> draw;
        // The count is taken across both frames, including the one with the shortcuts off.
        uint64_t copies = 1;
    };
    const math::Color white(1, 1, 1, 1);
    // Null until Picture fills it below; the lambdas capture it by reference and so see the
    // picture made after the cases.
    render::ITexture* holed = nullptr;
    const Case cases[] = {
        {"the whole frame", [&](auto* frame_sized, auto*) { DrawFullScreen(frame_sized, white); }},
        {"a small picture, the clear around it",
         [&](auto*, auto* small) {
             device_->DrawTexturedRect(math::Rect(0, 0, 200, 100), white, small, math::Rect::Unit);
         }},
        {"moved by the world matrix inside a clip rectangle",
         [&](auto*, auto* small) {
             // The world shift places the 200 by 100 picture at (150, 70)-(350, 170), wholly
             // inside the clip, so it is still one copy.
             device_->SetClipRect(math::Rect(100, 50, 700, 550));
             device_->PushWorld();
             device_->MultiplyWorld(math::Matrix4::Translation(150, 70, 0));
             device_->DrawTexturedRect(math::Rect(0, 0, 200, 100), white, small, math::Rect::Unit);
             device_->PopWorld();
             device_->SetClipRect(math::Rect(0, 0, kWidth, kHeight));
         }},
        {"part of a picture",
         [&](auto* frame_sized, auto*) {
             // A quarter of 800 texels is 200 and a quarter of 600 is 150, matching the 200 by 150
             // rectangle: still one texel to a pixel.
             device_->DrawTexturedRect(math::Rect(300, 200, 500, 350), white, frame_sized,
                                       math::Rect(0.25f, 0.5f, 0.5f, 0.75f));
         }},
        {"over a half-transparent draw of the same texture, still in the batch",
         [&](auto*, auto*) {
             // The half-transparent draw may still wait in the batch; the copy of the overlapping
             // opaque draw has to land after it.
             device_->DrawTexturedRect(math::Rect(100, 100, 300, 200), {1, 1, 1, 0.5f}, holed,
                                       math::Rect::Unit);
             device_->DrawTexturedRect(math::Rect(150, 120, 350, 220), white, holed,
                                       math::Rect::Unit);
         }},
        {"the opaque rows under a clear texel near the top, over a picture",
         [&](auto* frame_sized, auto*) {
             // Two copies: the full-screen picture, then the opaque rows of the holed one over it.
             DrawFullScreen(frame_sized, white);
             device_->DrawTexturedRect(math::Rect(100, 100, 300, 200), white, holed,
                                       math::Rect::Unit);
         },
         2},
        {"the opaque rows of part of such a picture",
         [&](auto*, auto*) {
             // Rows 30 to 99 of the 100-row picture give 70 rows for the 70 pixels from 100 to
             // 170, leaving out the clear texel in row 5.
             device_->DrawTexturedRect(math::Rect(100, 100, 300, 170), white, holed,
                                       math::Rect(0, 0.3f, 1, 1));
         }},
        {"between half-transparent layers",
         [&](auto*, auto* small) {
             // Half-transparent layers under and over the copied picture, whose order the copy
             // must keep.
             device_->FillRect(math::Rect(0, 0, 300, 300), math::Color(1, 0, 0, 0.5f));
             device_->DrawTexturedRect(math::Rect(100, 100, 300, 200), white, small,
                                       math::Rect::Unit);
             device_->FillRect(math::Rect(150, 150, 400, 400), math::Color(0, 0, 1, 0.5f));
         }},
    };
    render::ITexture* frame_sized = Picture(kWidth, kHeight);
    render::ITexture* small = Picture(200, 100);
    holed = Picture(200, 100, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The counter keeps growing through the test, so each case checks only its own increase.
        const uint64_t copies = device_->GetStraightCopies();
        SameFrameAsBlended([&] { c.draw(frame_sized, small); });
        EXPECT_EQ(device_->GetStraightCopies(), copies + c.copies);
    }
}

// Each of these shows texels changed, moved or cut, which a copy would not.
TEST_F(RenderGLOpaqueTest, DrawsThatAreNotOneTexelToAPixelAreDrawn) {
    struct Case {
        const char* what;
        std::function<void(render::ITexture* small)> draw;
    };
    render::ITexture* holed = nullptr;
    const Case cases[] = {
        {"tinted",
         [&](auto* small) {
             device_->DrawTexturedRect(math::Rect(0, 0, 200, 100), {1, 0.5f, 1, 1}, small,
                                       math::Rect::Unit);
         }},
        {"scaled",
         [&](auto* small) {
             // Twice the picture's size: two pixels to each texel.
             device_->DrawTexturedRect(math::Rect(0, 0, 400, 200), {1, 1, 1, 1}, small,
                                       math::Rect::Unit);
         }},
        {"half a pixel off",
         [&](auto* small) {
             // x starts at 10.5, half a pixel off the pixel grid.
             device_->DrawTexturedRect(math::Rect(10.5f, 10, 210.5f, 110), {1, 1, 1, 1}, small,
                                       math::Rect::Unit);
         }},
        {"filtered linearly",
         [&](auto* small) {
             device_->SetFiltering(render::FilterMode::Linear);
             device_->DrawTexturedRect(math::Rect(10, 10, 210, 110), {1, 1, 1, 1}, small,
                                       math::Rect::Unit);
             device_->SetFiltering(render::FilterMode::Point);
         }},
        {"cut by the clip rectangle",
         [&](auto* small) {
             // The clip cuts off the left 50 columns of the picture.
             device_->SetClipRect(math::Rect(50, 0, kWidth, kHeight));
             device_->DrawTexturedRect(math::Rect(0, 0, 200, 100), {1, 1, 1, 1}, small,
                                       math::Rect::Unit);
             device_->SetClipRect(math::Rect(0, 0, kWidth, kHeight));
         }},
        {"a picture with a clear texel, tinted",
         [&](auto*) {
             device_->DrawTexturedRect(math::Rect(0, 0, 200, 100), {1, 1, 0.5f, 1}, holed,
                                       math::Rect::Unit);
         }},
        {"a picture with a clear texel, half transparent",
         [&](auto*) {
             device_->DrawTexturedRect(math::Rect(0, 0, 200, 100), {1, 1, 1, 0.5f}, holed,
                                       math::Rect::Unit);
         }},
        {"too small to leave the batch for",
         [&](auto* small) {
             // 0.3 of 200 texels is 60 and 0.6 of 100 is 60, so this 60 by 60 draw is one texel to
             // a pixel and is left to the batch only because of its size.
             device_->DrawTexturedRect(math::Rect(0, 0, 60, 60), {1, 1, 1, 1}, small,
                                       math::Rect(0, 0, 0.3f, 0.6f));
         }},
        {"partly off the screen",
         [&](auto* small) {
             // The picture runs 100 pixels past the right and bottom edges of the 800 by 600
             // target.
             device_->DrawTexturedRect(math::Rect(700, 550, 900, 650), {1, 1, 1, 1}, small,
                                       math::Rect::Unit);
         }},
    };
    render::ITexture* small = Picture(200, 100);
    holed = Picture(200, 100, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint64_t copies = device_->GetStraightCopies();
        SameFrameAsBlended([&] { c.draw(small); });
        // None of these cases may add a straight copy in either frame.
        EXPECT_EQ(device_->GetStraightCopies(), copies);
    }
}

}  // namespace
