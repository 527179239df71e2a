/*
 * Unit tests for the tiled image, an atlas of cells on a size_x by size_y grid. Each test writes
 * an atlas file into a temporary folder, reads it and asks GetPieces for a rectangle of the
 * picture in unit coordinates. The answer is a list of pieces. Each piece has a rect relative to
 * the requested rectangle and a tile whose uv is cut down to the part of its cell that is shown.
 * Textures are compared by pointer with the registry's entry for the same image name, and decodes
 * are counted from the recording device's calls.
 */
#include "render/tiled_image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/loader.h"
#include "io/xml_document_cache.h"
#include "render/render.h"
#include "render/texture_manager.h"
#include "support/fake_texture_render.h"
#include "support/loader_folder.h"
#include "support/loader_log.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using render::TiledImage;

struct Box {
    float left, top, right, bottom;
};

::testing::AssertionResult SameRect(const math::Rect& actual, const Box& expected) {
    // Floats are compared exactly; the expected values are all multiples of 1/8, and a failure
    // prints both rectangles.
    if (actual.left == expected.left && actual.top == expected.top &&
        actual.right == expected.right && actual.bottom == expected.bottom) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.left << ", " << actual.top << ", " << actual.right << ", "
           << actual.bottom << ") is not (" << expected.left << ", " << expected.top << ", "
           << expected.right << ", " << expected.bottom << ")";
}

// Atlas files and their images come from a temporary data folder; the
// recording device hands out a fake texture per decoded file.
class TiledImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::LoadOnlyFrom(dir_.Path());
        render::Render::Instance()->SetImplementation(&device_);
        for (const char* image : {"a", "b", "c", "d"}) {
            dir_.Write(std::string("data/atlas/") + image + ".png", "png bytes");
        }
    }
    void TearDown() override {
        render::TextureManager::Destroy();
        io::XmlDocumentCache::Destroy();
        io::Loader::Destroy();
        render::Render::Instance()->SetImplementation(nullptr);
    }

    // Writes the atlas and reads it; each file is read once.
    TiledImage Atlas(const std::string& xml, const std::string& file = "picture") {
        // A test that writes several atlases passes a new file name for each one, as the grid
        // cases below do.
        dir_.Write("data/atlas/" + file + ".xml", xml);
        return TiledImage("data/atlas/" + file + ".xml");
    }

    render::ITexture* Texture(const std::string& image) {
        // Asks the registry for the same path the atlas used, giving the pointer its tiles should
        // hold.
        return render::TextureManager::Instance()->Get("data/atlas/" + image + ".png").get();
    }

    testsupport::TempDir dir_;
    testsupport::FakeTextureRender device_;
};

// A 2 x 2 grid whose cell (0, 0) shows the right half of its image, in red.
const char kFourCells[] =
    "<atlas size_x='2' size_y='2'><tiles>"
    "<tile x='1' y='1' texture='data/atlas/d.png'/>"
    "<tile x='0' y='0' texture='data/atlas/a.png' color='ff0000'>"
    "<rect left='0.5' top='0' right='1' bottom='1'/></tile>"
    "<tile x='1' y='0' texture='data/atlas/b.png'/>"
    "<tile x='0' y='1' texture='data/atlas/c.png'/>"
    "</tiles></atlas>";

TEST_F(TiledImageTest, WholePictureGivesEveryCellColumnByColumnInWhite) {
    const TiledImage atlas = Atlas(kFourCells);
    const TiledImage::PieceList list = atlas.GetPieces(math::Rect(0.0f, 0.0f, 1.0f, 1.0f));

    // The list's rect is the requested rectangle.
    EXPECT_TRUE(SameRect(list.rect, {0.0f, 0.0f, 1.0f, 1.0f}));
    struct Expected {
        const char* image;
        Box rect;
        Box uv;
    };
    // Pieces come column by column, x then y, whatever order the tiles are listed in: a, c, b, d.
    const Expected expected[] = {
        {"a", {0.0f, 0.0f, 0.5f, 0.5f}, {0.5f, 0.0f, 1.0f, 1.0f}},
        {"c", {0.0f, 0.5f, 0.5f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f}},
        {"b", {0.5f, 0.0f, 1.0f, 0.5f}, {0.0f, 0.0f, 1.0f, 1.0f}},
        {"d", {0.5f, 0.5f, 1.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f}},
    };
    ASSERT_EQ(list.pieces.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(expected[i].image);
        const TiledImage::Piece& piece = list.pieces[i];
        EXPECT_TRUE(SameRect(piece.rect, expected[i].rect));
        EXPECT_TRUE(SameRect(piece.tile.uv, expected[i].uv));
        EXPECT_EQ(piece.tile.GetTexture().get(), Texture(expected[i].image));
        // Cell (0, 0) keeps its rect's uv but not its red colour: every piece is white.
        EXPECT_EQ(piece.tile.color.r, 1.0f);
        EXPECT_EQ(piece.tile.color.g, 1.0f);
        EXPECT_EQ(piece.tile.color.b, 1.0f);
        EXPECT_EQ(piece.tile.color.a, 1.0f);
    }
}

TEST_F(TiledImageTest, PartOfThePictureShowsOnlyThePartOfEachCell) {
    const TiledImage atlas = Atlas(kFourCells);
    struct Case {
        const char* what;
        Box request;
        std::vector<const char*> images;
        std::vector<Box> rects;
        std::vector<Box> uvs;
    };
    // The first request covers the middle half of cell (0, 0), which spans 0 to 0.5. That is 0.25
    // to 0.75 of the cell, and along the cell's uv 0.5 to 1 it gives 0.5 + 0.25 × 0.5 = 0.625 to
    // 0.875. The single piece fills the whole request.
    const Case cases[] = {
        {"strictly inside one cell",
         {0.125f, 0.125f, 0.375f, 0.375f},
         {"a"},
         {{0.0f, 0.0f, 1.0f, 1.0f}},
         // The middle half of the cell's own uv rectangle (0.5, 0, 1, 1).
         {{0.625f, 0.25f, 0.875f, 0.75f}}},
        {"across the middle",
         {0.25f, 0.25f, 0.75f, 0.75f},
         {"a", "c", "b", "d"},
         {{0.0f, 0.0f, 0.5f, 0.5f},
          {0.0f, 0.5f, 0.5f, 1.0f},
          {0.5f, 0.0f, 1.0f, 0.5f},
          {0.5f, 0.5f, 1.0f, 1.0f}},
         {{0.75f, 0.5f, 1.0f, 1.0f},
          {0.5f, 0.0f, 1.0f, 0.5f},
          {0.0f, 0.5f, 0.5f, 1.0f},
          {0.0f, 0.0f, 0.5f, 0.5f}}},
        // The right column only touches the request's edge: its pieces
        // have no width, and show no width of their images.
        {"the left column",
         {0.0f, 0.0f, 0.5f, 1.0f},
         {"a", "c", "b", "d"},
         {{0.0f, 0.0f, 1.0f, 0.5f},
          {0.0f, 0.5f, 1.0f, 1.0f},
          {1.0f, 0.0f, 1.0f, 0.5f},
          {1.0f, 0.5f, 1.0f, 1.0f}},
         {{0.5f, 0.0f, 1.0f, 1.0f},
          {0.0f, 0.0f, 1.0f, 1.0f},
          {0.0f, 0.0f, 0.0f, 1.0f},
          {0.0f, 0.0f, 0.0f, 1.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Across the middle, cell a spans request x 0.25 to 0.5, giving rect 0 to 0.5; that is the
        // right half of the cell, which along its uv 0.5 to 1 becomes 0.75 to 1.
        const TiledImage::PieceList list = atlas.GetPieces(
            math::Rect(c.request.left, c.request.top, c.request.right, c.request.bottom));
        // The piece count depends on which cells meet the request, counting cells that only touch
        // its edge.
        ASSERT_EQ(list.pieces.size(), c.images.size());
        for (size_t i = 0; i < c.images.size(); ++i) {
            SCOPED_TRACE(c.images[i]);
            EXPECT_EQ(list.pieces[i].tile.GetTexture().get(), Texture(c.images[i]));
            EXPECT_TRUE(SameRect(list.pieces[i].rect, c.rects[i]));
            EXPECT_TRUE(SameRect(list.pieces[i].tile.uv, c.uvs[i]));
        }
    }
}

TEST_F(TiledImageTest, PiecesFollowTheGridAndItsWellFormedTiles) {
    struct Case {
        const char* what;
        const char* file;
        const char* xml;
        Box request;
        size_t pieces;
        // One piece looked at closely: its place, rect and image.
        size_t index;
        Box rect;
        const char* image;
    };
    // With four columns of width 0.25 and a request ending at 0.5, columns 0 and 1 fill rects 0 to
    // 0.5 and 0.5 to 1. Column 2 starts exactly at 0.5 and gives the empty rect 1 to 1. Column 3
    // starts past the request and gives nothing, leaving three pieces.
    const Case cases[] = {
        {"four columns, the third touching the request's edge, give a zero-width piece",
         "columns",
         "<atlas size_x='4' size_y='1'><tiles>"
         "<tile x='0' y='0' texture='data/atlas/a.png'/><tile x='1' y='0' "
         "texture='data/atlas/b.png'/>"
         "<tile x='2' y='0' texture='data/atlas/c.png'/><tile x='3' y='0' "
         "texture='data/atlas/d.png'/>"
         "</tiles></atlas>",
         {0.0f, 0.0f, 0.5f, 1.0f},
         3,
         2,
         {1.0f, 0.0f, 1.0f, 1.0f},
         "c"},
        // Cell (1, 1) alone is valid; the rest lie outside the grid, lack a
        // coordinate or have another tag. A later tile for a cell replaces it.
        {"only well-formed tiles inside the grid are kept",
         "grid",
         "<atlas size_x='2' size_y='2'><tiles>"
         "<tile x='2' y='0' texture='data/atlas/a.png'/>"
         "<tile x='0' y='2' texture='data/atlas/a.png'/>"
         "<tile y='0' texture='data/atlas/a.png'/>"
         "<tile x='0' texture='data/atlas/a.png'/>"
         "<cell x='0' y='0' texture='data/atlas/a.png'/>"
         "<tile x='1' y='1' texture='data/atlas/b.png'/>"
         "<tile x='1' y='1' texture='data/atlas/c.png'/>"
         "</tiles><tile x='0' y='0' texture='data/atlas/a.png'/></atlas>",
         {0.0f, 0.0f, 1.0f, 1.0f},
         1,
         0,
         {0.5f, 0.5f, 1.0f, 1.0f},
         "c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TiledImage atlas = Atlas(c.xml, c.file);
        const TiledImage::PieceList list = atlas.GetPieces(
            math::Rect(c.request.left, c.request.top, c.request.right, c.request.bottom));
        // A grid with only cell (1, 1) filled gives one piece, so cells without a valid tile are
        // left out.
        ASSERT_EQ(list.pieces.size(), c.pieces);
        EXPECT_TRUE(SameRect(list.pieces[c.index].rect, c.rect));
        EXPECT_EQ(list.pieces[c.index].tile.GetTexture().get(), Texture(c.image));
    }
}

TEST_F(TiledImageTest, CellsSharingAnImageShareOneTexture) {
    const TiledImage atlas = Atlas(
        "<atlas size_x='2' size_y='1'><tiles>"
        "<tile x='0' y='0' texture='data/atlas/a.png'><rect left='0' top='0' right='0.5' "
        "bottom='1'/></tile>"
        "<tile x='1' y='0' texture='data/atlas/a.png'><rect left='0.5' top='0' right='1' "
        "bottom='1'/></tile>"
        "</tiles></atlas>");
    const TiledImage::PieceList list = atlas.GetPieces(math::Rect(0.0f, 0.0f, 1.0f, 1.0f));
    ASSERT_EQ(list.pieces.size(), 2u);
    // Both cells name a.png, so they hold one texture, decoded once.
    EXPECT_EQ(list.pieces[0].tile.GetTexture().get(), list.pieces[1].tile.GetTexture().get());
    size_t loads = 0;
    // Counts device calls whose text begins with LoadTexture.
    for (const std::string& call : device_.calls) {
        loads += call.rfind("LoadTexture", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(loads, 1u);
}

TEST_F(TiledImageTest, UnusableAtlasesGiveNoPieces) {
    struct Case {
        const char* what;
        const char* xml;  // null: no file
    };
    const Case cases[] = {
        {"no file", nullptr},
        {"parse error", "<atlas size_x='1' size_y='1'><tiles></atlas>"},
        {"another root",
         "<tilemap size_x='1' size_y='1'><tiles>"
         "<tile x='0' y='0' texture='data/atlas/a.png'/></tiles></tilemap>"},
        {"no size_x",
         "<atlas size_y='1'><tiles><tile x='0' y='0' texture='data/atlas/a.png'/>"
         "</tiles></atlas>"},
        {"no size_y",
         "<atlas size_x='1'><tiles><tile x='0' y='0' texture='data/atlas/a.png'/>"
         "</tiles></atlas>"},
        {"size not a number",
         "<atlas size_x='one' size_y='1'><tiles>"
         "<tile x='0' y='0' texture='data/atlas/a.png'/></tiles></atlas>"},
        {"no tiles",
         "<atlas size_x='1' size_y='1'><tile x='0' y='0' "
         "texture='data/atlas/a.png'/></atlas>"},
    };
    // Each case gets its own numbered file name, so every case reads a file of its own.
    int file = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "data/atlas/unusable" + std::to_string(file++) + ".xml";
        // The no-file case writes nothing, so the atlas names a file that does not exist.
        if (c.xml != nullptr) {
            dir_.Write(name, c.xml);
        }
        // The capture is made per case, so each case's errors are counted alone.
        testsupport::LogCapture log;
        const TiledImage atlas(name);
        EXPECT_TRUE(atlas.GetPieces(math::Rect(0.0f, 0.0f, 1.0f, 1.0f)).pieces.empty());
        const std::vector<std::string> errors = testsupport::WithoutLoaderProgress(log.Lines());
        // Only malformed XML logs an error, and its message starts with the file name. A missing
        // file, another root, a missing or non-numeric size, or tiles outside a tiles element
        // leave the atlas empty without a word.
        if (std::string(c.what) == "parse error") {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0].rfind("Error loading atlas: " + name + " : ", 0), 0u) << errors[0];
        } else {
            EXPECT_TRUE(errors.empty()) << errors[0];
        }
    }
}

}  // namespace
