#include <gtest/gtest.h>

#include <algorithm>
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

// The texture registry over the GL device, reading pictures from a folder.
class RenderGLRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::LoadOnlyFrom(dir_.Path());
        render::Render::Instance()->SetImplementation(device_.get());
    }
    void TearDown() override {
        // Region textures go before the pages they live on.
        render::TextureManager::Destroy();
        device_.reset();
        render::Render::Destroy();
        core::Localization::Destroy();
        io::Loader::Destroy();
    }
    // A texture by name, with standard output (the pages' complaints
    // without GL) kept out of the test's output.
    static core::ptr<ITexture> Get(const std::string& name) {
        testing::internal::CaptureStdout();
        core::ptr<ITexture> texture = render::TextureManager::Instance()->Get(name);
        testing::internal::GetCapturedStdout();
        return texture;
    }

    testsupport::TempDir dir_;
    std::unique_ptr<RenderGL> device_ = std::make_unique<RenderGL>();
};

TEST_F(RenderGLRegistryTest, ADeviceGoingFirstTakesTheRegistrysTexturesWithIt) {
    dir_.Write("data/a.png", rendertest::PngBytes(2, 2, std::vector<uint32_t>(4, 0xFF00FF00u)));
    EXPECT_TRUE(Get("data/a.png"));
    device_.reset();  // the registry must not keep regions of pages that are gone
}

// A name on the exception list is decoded at every request into a region of
// its own, even while an earlier load of it, or the same picture under a
// kept name, is still in use; each region goes with its last handle.
TEST_F(RenderGLRegistryTest, AnExceptionIsDecodedAnewIntoANewRegionAtEveryRequest) {
    const std::string picture = rendertest::PngBytes(2, 2, {0xFF102030u, 0x80405060u, 0u, 1u});
    dir_.Write("data/kept.png", picture);
    dir_.Write("data/listed.png", picture);
    dir_.Write("data/txexceptions", "data/listed.png\r\n");
    render::TextureManager::Instance()->LoadExceptions();
    const auto region = [](const core::ptr<ITexture>& texture) {
        return static_cast<const render::ProxyTexture&>(*texture).GetRegion();
    };
    const auto regions = [this] { return device_->GetPages().at(0)->GetRegions().size(); };
    testsupport::LogCapture log;

    const core::ptr<ITexture> kept = Get("data/kept.png");
    ASSERT_TRUE(kept);
    EXPECT_EQ(Get("data/kept.png").get(), kept.get());
    {
        const core::ptr<ITexture> first = Get("data/listed.png");
        const core::ptr<ITexture> second = Get("data/listed.png");
        ASSERT_TRUE(first && second);
        EXPECT_NE(first.get(), second.get());
        EXPECT_NE(region(first), region(second));
        EXPECT_NE(region(first), region(kept));
        EXPECT_NE(region(second), region(kept));
        EXPECT_EQ(regions(), 3u);
    }
    EXPECT_EQ(regions(), 1u);
    EXPECT_EQ(std::count(log.Lines().begin(), log.Lines().end(), "seems like texture file"), 3);
}

}  // namespace
