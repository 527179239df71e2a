/*
 * Tests for tile parsing and the tile map. Each test points the loader at a temporary folder and
 * installs a recording device as the render implementation. It then reads tiles from XML and
 * checks their uv rectangle, colour and texture. TearDown destroys the texture registry, XML cache
 * and loader singletons and uninstalls the device, so no texture or parsed file carries into the
 * next test. Texture decodes are counted from the device's call log, which shows when one image
 * name is shared, including through frame animations.
 */
#include "render/tile_map.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>
#include <vector>

#include "io/loader.h"
#include "io/xml_document_cache.h"
#include "render/frame_animation.h"
#include "render/render.h"
#include "render/texture_manager.h"
#include "support/fake_texture_render.h"
#include "support/loader_folder.h"
#include "support/loader_log.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using render::Tile;
using render::TileMap;

// Tile files and image files come from a temporary data folder; textures are
// made by a recording device that hands out a fake texture per decoded file.
class TileMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::LoadOnlyFrom(dir_.Path());
        render::Render::Instance()->SetImplementation(&device_);
        dir_.Write("data/gfx/door.png", "png bytes");
        dir_.Write("data/gfx/wall.png", "png bytes");
    }
    void TearDown() override {
        render::TextureManager::Destroy();
        io::XmlDocumentCache::Destroy();
        io::Loader::Destroy();
        render::Render::Instance()->SetImplementation(nullptr);
    }

    // How many textures the device was asked to decode.
    size_t TextureLoads() const {
        size_t count = 0;
        for (const std::string& call : device_.calls) {
            // rfind with position 0 can only match at the start, so this counts calls whose text
            // begins with LoadTexture.
            count += call.rfind("LoadTexture", 0) == 0 ? 1 : 0;
        }
        return count;
    }

    testsupport::TempDir dir_;
    testsupport::FakeTextureRender device_;
};

TEST_F(TileMapTest, DefaultTileIsWhiteWholeAndUntextured) {
    TiXmlElement empty("tile");
    // A default tile, a tile read from an element with no attributes and a tile given a null
    // texture all come out alike.
    for (const Tile& tile : {Tile(), Tile(&empty), Tile(core::ptr<render::ITexture>())}) {
        EXPECT_EQ(tile.uv.left, 0.0f);
        EXPECT_EQ(tile.uv.top, 0.0f);
        EXPECT_EQ(tile.uv.right, 1.0f);
        EXPECT_EQ(tile.uv.bottom, 1.0f);
        EXPECT_EQ(tile.color.r, 1.0f);
        EXPECT_EQ(tile.color.a, 1.0f);
        EXPECT_FALSE(tile.GetTexture());
    }
    EXPECT_EQ(TextureLoads(), 0u);
}

TEST_F(TileMapTest, ReadsTilesByNameFromTheTilemapElement) {
    dir_.Write("data/board/layers.xml",
               "<?xml version='1.0'?>\n<other><tile name='door' color='00ff00'/></other>\n"
               "<tilemap>\n"
               "  <tile name='door' texture='data/gfx/door.png' color='FF000080'/>\n"
               "  <img name='wall' texture='data/gfx/wall.png'>"
               "<rect left='0.5' right='0.25' top='0' bottom='1'/></img>\n"
               "  <tile name='door' texture='data/gfx/door.png'/>\n"
               "  <tile color='0000ff'/>\n"
               "</tilemap>\n");
    // Children are read whatever their tag, so the img element becomes the wall tile, and a child
    // with no name is stored under the empty name.
    const TileMap map("data/board/layers.xml");

    // The later door replaced the earlier one.
    const Tile door = map.Get("door");
    EXPECT_EQ(door.color.g, 1.0f);
    EXPECT_EQ(door.color.a, 1.0f);
    ASSERT_TRUE(door.GetTexture());

    const Tile wall = map.Get("wall");
    // The rect gave left 0.5 and right 0.25; the stored uv has them in order, 0.25 to 0.5.
    EXPECT_EQ(wall.uv.left, 0.25f);
    EXPECT_EQ(wall.uv.right, 0.5f);
    ASSERT_TRUE(wall.GetTexture());
    EXPECT_NE(wall.GetTexture().get(), door.GetTexture().get());

    const Tile unnamed = map.Get("");
    EXPECT_EQ(unnamed.color.r, 0.0f);
    EXPECT_EQ(unnamed.color.b, 1.0f);
    EXPECT_FALSE(unnamed.GetTexture());

    // Both doors asked for the same name: one decode, one shared texture.
    EXPECT_EQ(TextureLoads(), 2u);
}

TEST_F(TileMapTest, TileColourCarriesAlpha) {
    TiXmlElement element("tile");
    element.SetAttribute("color", "FF000080");
    const Tile tile(&element);
    EXPECT_EQ(tile.color.r, 1.0f);
    EXPECT_EQ(tile.color.g, 0.0f);
    // The fourth hex pair is alpha: 0x80 = 128 gives 128/255, about 0.502.
    EXPECT_FLOAT_EQ(tile.color.a, 128.0f / 255.0f);
}

TEST_F(TileMapTest, GetHandsOutIndependentCopiesAndFindTheStoredTile) {
    TiXmlDocument document;
    document.Parse("<tilemap><t name='a' texture='data/gfx/door.png'/></tilemap>");
    const TileMap map(document.RootElement());

    Tile copy = map.Get("a");
    copy.SetColor(math::Color(0.0f, 0.0f, 0.0f));
    // Get returns a copy, so changing the copy leaves the stored tile white.
    EXPECT_EQ(map.Get("a").color.r, 1.0f);
    EXPECT_EQ(map.Find("a")->color.r, 1.0f);
    // The copy shares the texture with the stored tile.
    EXPECT_EQ(copy.GetTexture().get(), map.Find("a")->GetTexture().get());

    // Find hands out a writable pointer even on a const map, and changes made through it show in
    // later Get calls.
    map.Find("a")->SetColor(math::Color(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(map.Get("a").color.r, 0.5f);

    EXPECT_FALSE(map.Find("b"));
    // A name not in the map gives a default tile from Get and null from Find, and each Get builds
    // a fresh default.
    Tile missing = map.Get("b");
    EXPECT_FALSE(missing.GetTexture());
    missing.color.r = 0.0f;
    EXPECT_EQ(map.Get("b").color.r, 1.0f);
}

TEST_F(TileMapTest, TextureThatCannotBeLoadedLeavesTheTileUntextured) {
    TiXmlDocument document;
    document.Parse(
        "<tilemap><t name='gone' texture='data/gfx/gone.png'><rect x='0' y='0' w='0.5' "
        "h='0.5'/></t></tilemap>");
    const TileMap map(document.RootElement());
    const Tile gone = map.Get("gone");
    EXPECT_FALSE(gone.GetTexture());
    // The x, y, w, h form of rect sets right to x + w, here 0 + 0.5, and the uv is kept even
    // though the texture failed to load.
    EXPECT_EQ(gone.uv.right, 0.5f);
}

TEST_F(TileMapTest, UnusableFilesGiveAnEmptyMap) {
    dir_.Write("data/board/broken.xml", "<tilemap><tile name='a'></tilemap>");
    dir_.Write("data/board/sprite.xml", "<sprite><tile name='a'/></sprite>");
    testsupport::LogCapture log;
    // A malformed file, a file whose root is not tilemap and a missing file all leave the map
    // empty; only the malformed one logs an error, and its message starts with the file name.
    for (const char* name :
         {"data/board/broken.xml", "data/board/sprite.xml", "data/board/none.xml"}) {
        SCOPED_TRACE(name);
        const TileMap map(name);
        EXPECT_FALSE(map.Find("a"));
        EXPECT_FALSE(map.Find(""));
    }
    const std::vector<std::string> errors = testsupport::WithoutLoaderProgress(log.Lines());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("Error loading tilemap: data/board/broken.xml : ", 0), 0u)
        << errors[0];
}

TEST_F(TileMapTest, TilesAndFrameCopiesShareTheirTextureAndReleaseIt) {
    TiXmlDocument document;
    document.Parse(
        "<animation><frame texture='data/gfx/door.png' length='50' w='0.5' h='1'/>"
        "<frame texture='data/gfx/door.png' length='50' x='0.5' w='0.5' h='1'/></animation>");
    core::ptr<render::ITexture> texture;
    {
        const render::FrameAnimation animation(document.RootElement());
        const render::FrameAnimation copy = animation;
        // Each frame lasts 50, so time 60 falls in the second frame (50 to 100) and time 10 in the
        // first; both frames name door.png and get one texture.
        texture = copy.GetFrame(60)->GetTexture();
        ASSERT_TRUE(texture);
        EXPECT_EQ(animation.GetFrame(10)->GetTexture().get(), texture.get());
        // The two frames, shared by the copy, the registry and this handle.
        EXPECT_EQ(texture.UseCount(), 4);
        // The copy points at the same frame list, so copying adds no texture references.
        EXPECT_EQ(&copy.GetFrames(), &animation.GetFrames());

        EXPECT_EQ(copy.GetFrame(60)->uv.left, 0.5f);
    }
    // With both animations gone, only the registry and this handle hold the texture.
    EXPECT_EQ(texture.UseCount(), 2);
    EXPECT_EQ(TextureLoads(), 1u);
}

}  // namespace
