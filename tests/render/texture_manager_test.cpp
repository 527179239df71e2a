/*
 * Tests the texture registry that shares one texture per name, over a stub device that records
 * each name it loads and answers with a 10 x 10 region of one shared page, or with a standalone 16
 * x 8 texture for names ending in ".big". The cases cover sharing, remembered misses until Clear,
 * regions freed from the page, an exception list in data/txexceptions whose names are loaded
 * afresh at each request, names replaced by the loaded language, and the statistics file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "i18n/localization.h"
#include "io/loader.h"
#include "io/stream.h"
#include "io/xml_document_cache.h"
#include "render/base_texture.h"
#include "render/proxy_texture.h"
#include "render/render.h"
#include "render/texture_gl.h"
#include "render/texture_manager.h"
#include "support/loader_folder.h"
#include "support/log_capture.h"
#include "support/recording_render.h"
#include "support/temp_dir.h"
#include "support/working_folder.h"

// The texture registry over a device that hands out a texture for every
// stream it is given, so no graphics library is needed.
namespace {

using render::TextureManager;

// A 1024 page whose Blit does nothing, so regions can be handed out with no image data behind
// them.
class SharedPage : public render::BaseTexture {
public:
    SharedPage() : BaseTexture(1024) {}
    void Blit(const Region&, const render::Bitmap&, int32_t, int32_t, int32_t, int32_t) override {}
};

// Loads become region textures of one page, except names ending in
// ".big", which become standalone 16 x 8 textures; missing streams give none.
class TexturingRender : public testsupport::RecordingRender {
public:
    render::ITexture* LoadTexture(const core::ptr<io::IStream>& stream) override {
        // A missing file reaches the device as a null stream; answering null makes the registry
        // see a failed load.
        if (!stream) {
            return nullptr;
        }
        const std::string name = stream->GetName();
        // Stream names are full paths; rfind finds the last "/data/" and + 1 keeps from "data/",
        // and with no such part npos + 1 wraps to 0, keeping the whole name.
        loaded.push_back(name.substr(name.rfind("/data/") + 1));
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".big") == 0) {
            auto* texture = new render::TextureGL();
            texture->Create(16, 8, 0, nullptr);  // no GL here: size only
            return texture;
        }
        // Each call takes a new region, so two loads of one name show as two regions on the page.
        return new render::ProxyTexture(page.Allocate(10, 10));
    }

    SharedPage page;
    std::vector<std::string> loaded;
};

class TextureManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The loader reads only from the temporary folder, so only files written there exist.
        testsupport::LoadOnlyFrom(dir_.Path());
        render::Render::Instance()->SetImplementation(&device_);
        for (const char* name : {"data/gfx/a.png", "data/gfx/b.png", "data/gfx/c.big"}) {
            dir_.Write(name, "image bytes");
        }
    }
    void TearDown() override {
        // Region textures go before the page they live on.
        TextureManager::Destroy();
        render::Render::Destroy();
        core::Localization::Destroy();
        io::XmlDocumentCache::Destroy();
        io::Loader::Destroy();
    }

    TextureManager* Registry() { return TextureManager::Instance(); }

    testsupport::TempDir dir_;
    TexturingRender device_;
};

TEST_F(TextureManagerTest, ANameIsLoadedOnceAndShared) {
    core::ptr<render::ITexture> first = Registry()->Get("data/gfx/a.png");
    core::ptr<render::ITexture> second = Registry()->Get("data/gfx/a.png");
    ASSERT_TRUE(first);
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(device_.loaded, std::vector<std::string>{"data/gfx/a.png"});
}

TEST_F(TextureManagerTest, AMissingNameIsRememberedUntilClear) {
    testsupport::LogCapture log;
    EXPECT_FALSE(Registry()->Get("data/gfx/missing.png"));
    EXPECT_FALSE(Registry()->Get("data/gfx/missing.png"));
    // The second Get is answered from the remembered miss, so the load is logged once.
    EXPECT_EQ(
        std::count(log.Lines().begin(), log.Lines().end(), "Loading texture data/gfx/missing.png"),
        1);

    dir_.Write("data/gfx/missing.png", "now here");
    // Clear forgets the miss, so the file written just before is found.
    Registry()->Clear();
    EXPECT_TRUE(Registry()->Get("data/gfx/missing.png"));
}

TEST_F(TextureManagerTest, ClearFreesThePageRegions) {
    Registry()->Get("data/gfx/a.png");
    Registry()->Get("data/gfx/b.png");
    EXPECT_EQ(device_.page.GetRegions().size(), 2u);
    Registry()->Clear();
    // Clear lets go of the registry's handles, and regions no longer counted leave the page.
    EXPECT_TRUE(device_.page.IsEmpty());
}

TEST_F(TextureManagerTest, ExceptionsAreLoadedAtEveryRequestAndNeverKept) {
    // The exception file lists one name per line, here ended by CR LF.
    dir_.Write("data/txexceptions", "data/gfx/a.png\r\ndata/gfx/b.png\r\n");
    Registry()->LoadExceptions();
    {
        core::ptr<render::ITexture> first = Registry()->Get("data/gfx/a.png");
        core::ptr<render::ITexture> second = Registry()->Get("data/gfx/a.png");
        // An exception is loaded at every Get, giving two textures and two regions for one name.
        EXPECT_NE(first.get(), second.get());
        EXPECT_EQ(device_.page.GetRegions().size(), 2u);
    }
    EXPECT_TRUE(device_.page.IsEmpty());  // each freed with its last handle
    Registry()->Get("data/gfx/c.big");
    Registry()->Get("data/gfx/c.big");
    // c.big is not listed, so its second request is served from the registry.
    EXPECT_EQ(device_.loaded,
              (std::vector<std::string>{"data/gfx/a.png", "data/gfx/a.png", "data/gfx/c.big"}));
}

TEST_F(TextureManagerTest, ExceptionLinesEndAtEitherLineEndAndTheTextAtAZeroByte) {
    // The text holds c.big, an empty line, a.png ended by a bare LF, a zero byte and then b.png;
    // sizeof - 1 drops only the literal's own terminator and keeps the inner zero.
    const char text[] = "data/gfx/c.big\r\n\r\ndata/gfx/a.png\n\0\r\ndata/gfx/b.png\r\n";
    dir_.Write("data/txexceptions", std::string(text, sizeof(text) - 1));
    Registry()->LoadExceptions();
    for (int i = 0; i < 2; ++i) {
        Registry()->Get("data/gfx/c.big");  // CR LF
        Registry()->Get("data/gfx/a.png");  // a bare LF, as written on other systems
        Registry()->Get("data/gfx/b.png");  // past the zero byte: kept
    }
    // The first pass loads all three; the second reloads only c.big and a.png, the names before
    // the zero byte.
    EXPECT_EQ(device_.loaded,
              (std::vector<std::string>{"data/gfx/c.big", "data/gfx/a.png", "data/gfx/b.png",
                                        "data/gfx/c.big", "data/gfx/a.png"}));
}

TEST_F(TextureManagerTest, AMissingExceptionFileKeepsEverything) {
    Registry()->LoadExceptions();
    Registry()->Get("data/gfx/a.png");
    Registry()->Get("data/gfx/a.png");
    EXPECT_EQ(device_.loaded.size(), 1u);
}

TEST_F(TextureManagerTest, TheLanguageReplacesTheLoadedNameButNotTheKey) {
    // The language maps the key a.png to the file b.png.
    dir_.Write("data/i18n/de.xml",
               "<localization><textures><t key=\"data/gfx/a.png\" name=\"data/gfx/b.png\"/>"
               "</textures></localization>");
    core::Localization::Instance()->Load("data/i18n/de.xml");
    testsupport::LogCapture log;
    core::ptr<render::ITexture> texture = Registry()->Get("data/gfx/a.png");
    EXPECT_EQ(device_.loaded, std::vector<std::string>{"data/gfx/b.png"});
    EXPECT_NE(std::find(log.Lines().begin(), log.Lines().end(), "Loading texture data/gfx/b.png"),
              log.Lines().end());
    // The texture is kept under the key, not under the loaded name, so asking for a.png again
    // returns it.
    EXPECT_EQ(Registry()->Get("data/gfx/a.png").get(), texture.get());
}

TEST_F(TextureManagerTest, StatsListKeptTexturesInNameOrder) {
    Registry()->Get("data/gfx/c.big");
    Registry()->Get("data/gfx/b.png");
    Registry()->Get("data/gfx/missing.png");
    // The working folder is scoped so the statistics land in out and the folder is restored before
    // reading.
    testsupport::TempDir out;
    {
        testsupport::WorkingFolder folder(out.Path());
        Registry()->WriteStats();
    }
    // Names come sorted, the missing name is left out, region textures report zero size, and the
    // total sums the byte column.
    EXPECT_EQ(out.Read("txstat.txt"),
              "data/gfx/b.png\t0x0@0\t0\r\n"
              "data/gfx/c.big\t16x8@1\t512\r\n"
              "Total: 512 bytes\r\n");
}

TEST_F(TextureManagerTest, WithoutADeviceEveryTextureIsEmpty) {
    render::Render::Instance()->SetImplementation(nullptr);
    // With no device every load fails, so Get gives an empty handle.
    EXPECT_FALSE(Registry()->Get("data/gfx/a.png"));
}

}  // namespace
