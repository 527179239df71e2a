#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "i18n/localization.h"
#include "image_bytes.h"
#include "io/loader.h"
#include "io/memory_stream.h"
#include "render/bitmap.h"
#include "render/proxy_texture.h"
#include "render/render_gl.h"
#include "render/texture_binding_gl.h"
#include "render/texture_gl.h"
#include "render/texture_manager.h"
#include "support/loader_folder.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

// The device's page bookkeeping and texture hand-out without a GL context:
// pages pack and count as usual but hold no texels.
namespace {

using render::Bitmap;
using render::ITexture;
using render::RenderGL;

class RenderGLPagesTest : public ::testing::Test {
protected:
    // Allocates with standard output (the empty pages' complaints) kept out
    // of the test's output.
    std::unique_ptr<ITexture> Allocate(int width, int height) {
        testing::internal::CaptureStdout();
        std::unique_ptr<ITexture> texture(device_.AllocateTexture(Bitmap(width, height)));
        testing::internal::GetCapturedStdout();
        return texture;
    }

    RenderGL device_;
};

TEST_F(RenderGLPagesTest, SmallImagesShareAPageAndAnotherPageComesWhenItIsFull) {
    auto a = Allocate(34, 34);
    auto b = Allocate(34, 34);
    ASSERT_TRUE(a && b);
    ASSERT_EQ(device_.GetPages().size(), 1u);
    auto big = Allocate(1024, 1000);
    ASSERT_TRUE(big);
    ASSERT_EQ(device_.GetPages().size(), 2u);
    EXPECT_EQ(static_cast<render::ProxyTexture*>(big.get())->GetPage(),
              device_.GetPages()[1].get());
    auto c = Allocate(34, 34);  // the first page still has room
    EXPECT_EQ(static_cast<render::ProxyTexture*>(c.get())->GetPage(), device_.GetPages()[0].get());
}

TEST_F(RenderGLPagesTest, AnImageNoPageCanHoldMakesNoPage) {
    EXPECT_FALSE(Allocate(1025, 10));
    EXPECT_FALSE(Allocate(10, 1025));
    EXPECT_TRUE(device_.GetPages().empty());
    EXPECT_FALSE(device_.AllocateTexture(Bitmap()));
    EXPECT_TRUE(device_.GetPages().empty());
    EXPECT_TRUE(Allocate(1024, 1024));  // the largest that fits
}

TEST_F(RenderGLPagesTest, CompactingRemovesPagesLeftEmpty) {
    auto kept = Allocate(34, 34);
    auto second = Allocate(1024, 1000);
    auto third = Allocate(1024, 1000);
    ASSERT_EQ(device_.GetPages().size(), 3u);
    second.reset();
    third.reset();
    EXPECT_EQ(device_.GetPages().size(), 3u);  // empty pages wait for compacting
    testing::internal::CaptureStdout();
    device_.CompactTextures();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "removing base texture. 2 textures currently allocated\n"
              "removing base texture. 1 textures currently allocated\n");
    ASSERT_EQ(device_.GetPages().size(), 1u);
    EXPECT_EQ(static_cast<render::ProxyTexture*>(kept.get())->GetPage(),
              device_.GetPages()[0].get());
}

// A process-wide picture (a board picture of the level view) stays drawn
// while the registry is emptied and loads it again for the next screen: the
// second load shares the first one's region instead of taking more room.
TEST_F(RenderGLPagesTest, APictureLoadedAgainWhileInUseSharesItsRegion) {
    const std::vector<uint32_t> texels = {0xFF102030u, 0x80405060u, 0xFF000000u, 0x01020304u};
    const std::string picture = rendertest::PngBytes(2, 2, texels);
    std::vector<uint32_t> other_texels = texels;
    other_texels[3] = 0x01020305u;
    const std::string other_picture = rendertest::PngBytes(2, 2, other_texels);
    const auto load = [this](const std::string& bytes) {
        testing::internal::CaptureStdout();
        std::unique_ptr<ITexture> texture(device_.LoadTexture(core::ptr<io::IStream>(
            new io::MemoryStream(bytes.data(), static_cast<uint32_t>(bytes.size())))));
        testing::internal::GetCapturedStdout();
        return texture;
    };
    const auto region = [](const std::unique_ptr<ITexture>& texture) {
        return static_cast<render::ProxyTexture&>(*texture).GetRegion();
    };
    const auto regions = [this] { return device_.GetPages()[0]->GetRegions().size(); };

    std::unique_ptr<ITexture> first = load(picture);
    std::unique_ptr<ITexture> again = load(picture);
    ASSERT_TRUE(first && again);
    EXPECT_NE(first.get(), again.get());
    EXPECT_EQ(region(again), region(first));
    EXPECT_EQ(regions(), 1u);

    // A picture that differs in one texel, and a bitmap handed over
    // directly, each take a place of their own.
    std::unique_ptr<ITexture> other = load(other_picture);
    EXPECT_NE(region(other), region(first));
    std::unique_ptr<ITexture> allocated = Allocate(4, 4);
    std::unique_ptr<ITexture> allocated_again = Allocate(4, 4);
    EXPECT_NE(region(allocated_again), region(allocated));
    EXPECT_EQ(regions(), 4u);

    // The region lives while either texture does; once both are gone, the
    // picture loads into a place of its own again.
    first.reset();
    EXPECT_EQ(regions(), 4u);
    again.reset();
    EXPECT_EQ(regions(), 3u);
    std::unique_ptr<ITexture> reloaded = load(picture);
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(regions(), 4u);
    EXPECT_EQ(static_cast<uint32_t>(region(reloaded)->refs), 1u);
}

TEST_F(RenderGLPagesTest, StreamsThatAreNoImageGiveNoTexture) {
    testsupport::LogCapture log;
    EXPECT_EQ(device_.LoadTexture(core::ptr<io::IStream>()), nullptr);
    EXPECT_TRUE(log.Lines().empty());

    const std::string gif = "GIF89a not a texture";
    testing::internal::CaptureStdout();
    EXPECT_EQ(device_.LoadTexture(core::ptr<io::IStream>(new io::MemoryStream(gif.data(), 20))),
              nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "not png or jpg image\n");
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"not texture file"});
    EXPECT_TRUE(device_.GetPages().empty());
}

TEST_F(RenderGLPagesTest, AStandaloneTextureKeepsItsSizeWhenRefused) {
    testsupport::LogCapture log;
    std::unique_ptr<ITexture> texture(device_.CreateTexture(16, 8));
    ASSERT_TRUE(texture);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Can't create texture"});
    EXPECT_EQ(texture->GetWidth(), 16);
    EXPECT_EQ(texture->GetHeight(), 8);
    EXPECT_EQ(texture->GetSizeInBytes(), 512);
    texture->Lock(false);  // nothing to lock
    texture->SetPixelValue(0, 0, 1);
    EXPECT_EQ(texture->GetPixel(0, 0), 0u);
}

TEST_F(RenderGLPagesTest, BindingsMapRegionsAndScaleNothingElse) {
    const render::TextureBindingGL none = render::BindingOf(nullptr);
    EXPECT_EQ(none.name, 0u);

    auto first = Allocate(100, 50);
    auto region = Allocate(34, 34);  // a 32 x 32 image at (101, 0)
    const render::TextureBindingGL mapped = render::BindingOf(region.get());
    EXPECT_EQ(mapped.name, 0u);  // the page has no texels here
    const math::Rect uv = mapped.MapRect(math::Rect(0, 0, 1, 1));
    const math::Rect expected = region->MapUVRect(math::Rect(0, 0, 1, 1));
    EXPECT_FLOAT_EQ(uv.left, expected.left);
    EXPECT_FLOAT_EQ(uv.top, expected.top);
    EXPECT_FLOAT_EQ(uv.right, expected.right);
    EXPECT_FLOAT_EQ(uv.bottom, expected.bottom);
    EXPECT_FLOAT_EQ(mapped.Map(math::Vector2(0.5f, 0.5f)).x, 118.0f / 1024);

    render::TextureGL standalone;
    standalone.SetMaxUV(0.5f, 0.25f);
    const render::TextureBindingGL own = render::BindingOf(&standalone);
    EXPECT_FLOAT_EQ(own.Map(math::Vector2(0.5f, 0.25f)).x, 0.5f);
    EXPECT_FLOAT_EQ(own.Map(math::Vector2(0.5f, 0.25f)).y, 0.25f);
}

TEST(RenderGLRegistryTest, ADeviceGoingFirstTakesTheRegistrysTexturesWithIt) {
    testsupport::TempDir dir;
    dir.Write("data/a.png", rendertest::PngBytes(2, 2, std::vector<uint32_t>(4, 0xFF00FF00u)));
    testsupport::LoadOnlyFrom(dir.Path());
    auto device = std::make_unique<RenderGL>();
    render::Render::Instance()->SetImplementation(device.get());
    testing::internal::CaptureStdout();
    EXPECT_TRUE(render::TextureManager::Instance()->Get("data/a.png"));
    testing::internal::GetCapturedStdout();

    device.reset();  // the registry must not keep regions of pages that are gone
    render::TextureManager::Destroy();
    render::Render::Destroy();
    core::Localization::Destroy();
    io::Loader::Destroy();
}

}  // namespace
