/*
 * Runs the device with a real GL context on a window of a private X server and checks textures by
 * reading their texels back from GL. Region textures are checked inside their page, including the
 * one-texel transparent border around each image. Fresh pages and standalone textures must read
 * fully transparent even after full ones were freed. Standalone texels reach GL only through Lock
 * and Unlock, loads are padded to power-of-two squares, and images too large for their kind of
 * texture are refused. Stream keeps every byte string alive for the fixture's lifetime, and
 * LoadPng drops the pages' standard output.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "gl_test_device.h"
#include "image_bytes.h"
#include "io/memory_stream.h"
#include "platform/platform.h"
#include "render/bitmap.h"
#include "render/proxy_texture.h"
#include "render/render_gl.h"
#include "render/texture_binding_gl.h"
#include "render/texture_gl.h"
#include "support/log_capture.h"
#include "support/xvfb_display.h"

// Textures in real GL textures, on a window of a private X server with
// software GL; the texels are read back from the GL textures.
namespace {

using render::ITexture;
using render::RenderGL;

class RenderGLTexturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display_.IsRunning()) << display_.Error();
        // The assertion ends SetUp, so no test body runs without a context.
        ASSERT_TRUE(rendertest::StartGlDevice(device_));
    }

    void TearDown() override {
        rendertest::StopGlDevice(device_);
    }

    // Keeps the bytes alive as long as the stream reads them.
    core::ptr<io::IStream> Stream(const std::string& bytes, const std::string& name = "") {
        // A list never moves earlier strings when more are added, so each stream's pointer stays
        // valid.
        streams_.push_back(bytes);
        auto* stream = new io::MemoryStream(streams_.back().data(),
                                            static_cast<uint32_t>(streams_.back().size()));
        // The name shows up in the refusal log lines, as in the too-large test.
        stream->SetName(name);
        return core::ptr<io::IStream>(stream);
    }

    std::unique_ptr<ITexture> LoadPng(int width, int height, const std::vector<uint32_t>& texels) {
        testing::internal::CaptureStdout();
        std::unique_ptr<ITexture> texture(
            device_->LoadTexture(Stream(rendertest::PngBytes(width, height, texels))));
        testing::internal::GetCapturedStdout();
        return texture;
    }

    // The page's texels where the region texture's image lies, border included.
    static render::Bitmap RegionTexels(const ITexture& texture) {
        // Both casts assume a region texture that lives on a GL page.
        const auto& proxy = static_cast<const render::ProxyTexture&>(texture);
        const auto* page = static_cast<const render::BaseTextureGL*>(proxy.GetPage());
        // The rectangle includes the border: a 5 x 3 image gives a 7 x 5 rectangle, as
        // ExpectImageInBorder asserts.
        const math::Rect& r = proxy.GetRegion()->rect;
        render::Bitmap texels(static_cast<int32_t>(r.Width()), static_cast<int32_t>(r.Height()));
        // The whole page is downloaded, then the region's rectangle is copied from (left, top) to
        // (0, 0).
        texels.CopyRect(page->ReadBack(), 0, 0, static_cast<int32_t>(r.left),
                        static_cast<int32_t>(r.top), texels.GetWidth(), texels.GetHeight());
        return texels;
    }

    testsupport::XvfbDisplay display_;
    std::unique_ptr<RenderGL> device_;
    std::list<std::string> streams_;
};

// Distinct, half-transparent texels.
std::vector<uint32_t> Pattern(int width, int height, uint32_t seed) {
    std::vector<uint32_t> texels;
    for (int i = 0; i < width * height; ++i) {
        // The top bit is always set, so no texel is ever zero and none can be mistaken for
        // untouched space. The step of 0x010203 makes neighbouring texels differ.
        texels.push_back(0x80000000u | (seed + static_cast<uint32_t>(i) * 0x010203u));
    }
    return texels;
}

void ExpectImageInBorder(const render::Bitmap& texels, int width, int height,
                         const std::vector<uint32_t>& image) {
    ASSERT_EQ(texels.GetWidth(), width + 2);
    ASSERT_EQ(texels.GetHeight(), height + 2);
    for (int y = 0; y < height + 2; ++y) {
        for (int x = 0; x < width + 2; ++x) {
            const bool border = x == 0 || y == 0 || x == width + 1 || y == height + 1;
            // The border texels must read 0, and the inner ones match the image shifted by one in
            // both directions.
            const uint32_t expected = border ? 0u : image[(y - 1) * width + (x - 1)];
            ASSERT_EQ(texels.GetPixel(x, y), expected) << x << ", " << y;
        }
    }
}

TEST_F(RenderGLTexturesTest, APngLandsInItsRegionAndLaterImagesLeaveItIntact) {
    const std::vector<uint32_t> first_image = Pattern(5, 3, 0x102030);
    const std::vector<uint32_t> second_image = Pattern(4, 4, 0x405060);
    std::unique_ptr<ITexture> first = LoadPng(5, 3, first_image);
    ASSERT_TRUE(first);
    ASSERT_EQ(device_->GetPages().size(), 1u);
    const render::BaseTextureGL& page = *device_->GetPages()[0];
    EXPECT_NE(page.GetName(), 0u);
    // A region binds the GL name of the page that holds it.
    EXPECT_EQ(render::BindingOf(first.get()).name, page.GetName());

    std::unique_ptr<ITexture> second = LoadPng(4, 4, second_image);
    ASSERT_TRUE(second);
    // The first image is checked after the second upload, to show that the later write left it
    // intact.
    ExpectImageInBorder(RegionTexels(*first), 5, 3, first_image);
    ExpectImageInBorder(RegionTexels(*second), 4, 4, second_image);

    // Everything outside the two regions is still transparent.
    const render::Bitmap whole = page.ReadBack();
    int written = 0;
    for (uint32_t texel : whole.GetPixels()) {
        // Borders are 0 and Pattern never yields 0, so the count equals 15 + 16 only if nothing
        // else on the page was written.
        written += texel != 0 ? 1 : 0;
    }
    EXPECT_EQ(written, 5 * 3 + 4 * 4);
}

// Pages and standalone textures come from the library without texels; made
// again where full ones were just freed, they must still read transparent.
TEST_F(RenderGLTexturesTest, NewPagesAndTexturesReadTransparentAfterFullOnesWent) {
    // Repeating lets later rounds get memory the earlier rounds just freed.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        render::Bitmap full(1024, 1024);
        full.Fill(math::Color(1, 1, 1, 1));
        // A full white page and a full standalone texture are made and freed at once; compacting
        // then removes the emptied page.
        std::unique_ptr<ITexture>(device_->AllocateTexture(full)).reset();
        std::unique_ptr<ITexture>(device_->CreateTexture(1024, 1024)).reset();
        device_->CompactTextures();
        ASSERT_TRUE(device_->GetPages().empty());

        render::Bitmap small(3, 3);
        std::unique_ptr<ITexture> region(device_->AllocateTexture(small));
        ASSERT_EQ(device_->GetPages().size(), 1u);
        const std::vector<uint32_t> page = device_->GetPages()[0]->ReadBack().GetPixels();
        // All 1,048,576 texels of the new page must be zero.
        EXPECT_EQ(std::count(page.begin(), page.end(), 0u), 1024 * 1024);

        std::unique_ptr<ITexture> standalone(device_->CreateTexture(1000, 700));
        const std::vector<uint32_t> texels =
            static_cast<render::TextureGL&>(*standalone).ReadBack().GetPixels();
        EXPECT_EQ(std::count(texels.begin(), texels.end(), 0u), 1000 * 700);
        // Freeing and compacting leaves no pages, so the next round starts empty.
        region.reset();
        device_->CompactTextures();
    }
}

TEST_F(RenderGLTexturesTest, StandaloneTexelsGoThroughLockAndUnlock) {
    std::unique_ptr<ITexture> texture(device_->CreateTexture(4, 2));
    auto& standalone = static_cast<render::TextureGL&>(*texture);
    ASSERT_NE(standalone.GetName(), 0u);
    texture->Lock(false);
    texture->Fill(math::Color(0, 0, 1, 1));
    // Red reads back as 0xFFFF0000, which puts alpha in the top byte and red next.
    texture->SetPixel(1, 0, math::Color(1, 0, 0, 1));
    // Each 0.5 becomes 127 (0x7F), so the texel is 0x7F327F7F.
    texture->SetPixel(2, 1, math::Color(1.2f, 0.5f, 0.5f, 0.5f));  // 306 wraps to 50
    texture->SetPixelValue(3, 1, 0x12345678u);
    // Unlock sends the written texels to the GL texture, which ReadBack then shows.
    texture->Unlock();
    const std::vector<uint32_t> expected = {0xFF0000FFu, 0xFFFF0000u, 0xFF0000FFu, 0xFF0000FFu,
                                            0xFF0000FFu, 0xFF0000FFu, 0x7F327F7Fu, 0x12345678u};
    EXPECT_EQ(standalone.ReadBack().GetPixels(), expected);

    texture->Lock(true);
    EXPECT_EQ(texture->GetPixel(1, 0), 0xFFFF0000u);
    texture->SetPixelValue(0, 0, 0);  // a reading lock sends nothing back
    texture->Unlock();
    // Outside a lock, GetPixel gives 0 and Fill reaches nothing, as the unchanged read-back below
    // shows.
    EXPECT_EQ(texture->GetPixel(1, 0), 0u);
    texture->Fill(math::Color(1, 1, 1, 1));
    EXPECT_EQ(standalone.ReadBack().GetPixels(), expected);
}

TEST_F(RenderGLTexturesTest, StandaloneLoadPadsToAPowerOfTwoSquare) {
    const std::vector<uint32_t> image = Pattern(100, 50, 0x010101);
    testsupport::LogCapture log;
    std::unique_ptr<ITexture> padded(
        device_->LoadStandaloneTexture(Stream(rendertest::PngBytes(100, 50, image))));
    ASSERT_TRUE(padded);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Converting texture to powerof2"});
    // The larger side, 100, rounds up to 128, and the texture is made square.
    EXPECT_EQ(padded->GetWidth(), 128);
    EXPECT_EQ(padded->GetHeight(), 128);
    // The image covers 100 / 128 = 0.78125 of u and 50 / 128 = 0.390625 of v.
    EXPECT_FLOAT_EQ(padded->GetMaxU(), 0.78125f);
    EXPECT_FLOAT_EQ(padded->GetMaxV(), 0.390625f);
    const render::Bitmap texels = static_cast<render::TextureGL&>(*padded).ReadBack();
    // The image sits at the top-left, and the padding just past its last column and last row is
    // zero.
    EXPECT_EQ(texels.GetPixel(99, 49), image.back());
    EXPECT_EQ(texels.GetPixel(100, 49), 0u);
    EXPECT_EQ(texels.GetPixel(99, 50), 0u);

    std::unique_ptr<ITexture> square(
        device_->LoadStandaloneTexture(Stream(rendertest::PngBytes(64, 64, Pattern(64, 64, 7)))));
    ASSERT_TRUE(square);
    EXPECT_EQ(square->GetWidth(), 64);
    // A 64 x 64 image is already a power-of-two square, so it is used without padding and covers
    // the full u range.
    EXPECT_FLOAT_EQ(square->GetMaxU(), 1.0f);

    // Bytes that are not an image and a null stream both give nullptr.
    EXPECT_EQ(device_->LoadStandaloneTexture(Stream("not an image")), nullptr);
    EXPECT_EQ(device_->LoadStandaloneTexture(core::ptr<io::IStream>()), nullptr);
}

// Each kind of texture refuses, before decoding, what it could not hold.
TEST_F(RenderGLTexturesTest, ImagesTooLargeForTheirTextureAreRefusedWithALogLine) {
    GLint largest = 0;
    // Reading the GL limit lets the standalone case use an image exactly one texel wider than
    // allowed.
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    ASSERT_GT(largest, 0);
    testsupport::LogCapture log;
    // 1022 is the page side less a one-texel border on each side, so 1023 is refused. The region
    // path logs a second line after the size line.
    EXPECT_EQ(device_->LoadTexture(
                  Stream(rendertest::PngBytes(1023, 2, Pattern(1023, 2, 1)), "wide.png")),
              nullptr);
    EXPECT_EQ(device_->LoadStandaloneTexture(Stream(
                  rendertest::PngBytes(largest + 1, 1, Pattern(largest + 1, 1, 1)), "huge.png")),
              nullptr);
    const std::string side = std::to_string(largest);
    EXPECT_EQ(
        log.Lines(),
        (std::vector<std::string>{
            "Image wide.png is 1023 x 2 texels, more than the 1022 x 1022 that fit; not loaded",
            "not texture file",
            "Image huge.png is " + std::to_string(largest + 1) + " x 1 texels, more than the " +
                side + " x " + side + " that fit; not loaded"}));
    // The widest image a page holds still loads.
    EXPECT_TRUE(LoadPng(1022, 1, Pattern(1022, 1, 2)));
}

TEST_F(RenderGLTexturesTest, SixteenBitLoadsStillShowTheImage) {
    // Two bytes per pixel still has to read back as full white.
    device_->SetTextureBytesPerPixel(2);
    // Every stream holds the same PNG; only the name changes: .jpg in both cases, a bare
    // extension, and .png.
    for (const char* name : {"a.jpg", ".jpg", "a.JPG", "a.png"}) {
        std::unique_ptr<ITexture> texture(device_->LoadStandaloneTexture(
            Stream(rendertest::PngBytes(2, 2, std::vector<uint32_t>(4, 0xFFFFFFFFu)), name)));
        ASSERT_TRUE(texture) << name;
        EXPECT_EQ(static_cast<render::TextureGL&>(*texture).ReadBack().GetPixel(1, 1), 0xFFFFFFFFu)
            << name;
    }
}

TEST_F(RenderGLTexturesTest, CursorFromEitherKindOfTextureAndHidden) {
    std::unique_ptr<ITexture> region = LoadPng(8, 8, Pattern(8, 8, 3));
    core::ptr<ITexture> standalone(device_->CreateTexture(16, 16));
    // The region's ownership moves into a core::ptr handed to the device.
    device_->SetCursor(core::ptr<ITexture>(region.release()));
    // SDL_QUERY reports the cursor state without changing it.
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    device_->SetCursor(standalone);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    // An empty texture hides the cursor.
    device_->SetCursor(core::ptr<ITexture>());
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
}

}  // namespace
