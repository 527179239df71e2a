/*
 * Pixel tests for tiles drawn by the GL device. SetUp checks that the X display is running and
 * starts the GL device with point filtering. It installs the device as the render implementation,
 * writes solid and half-and-half PNG images plus two unusable files, then begins and clears a
 * scene. Each test builds tiles from a tile map or atlas file, draws them into rectangles, reads
 * the frame back and checks sample pixels against expected colours. TearDown releases the texture
 * registry before stopping the device.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frame_pixels.h"
#include "gl_test_device.h"
#include "image_bytes.h"
#include "io/loader.h"
#include "io/xml_document_cache.h"
#include "render/render.h"
#include "render/render_gl.h"
#include "render/texture_manager.h"
#include "render/tile_map.h"
#include "render/tiled_image.h"
#include "support/loader_folder.h"
#include "support/temp_dir.h"
#include "support/xvfb_display.h"

// Tiles from tile map and atlas files, drawn through the GL device onto a
// window of a private X server and read back.
namespace {

using rendertest::kBlue;
using rendertest::kGreen;
using rendertest::kRed;
using rendertest::kWhite;
using rendertest::kYellow;

using rendertest::Near;
using rendertest::Pixel;

// Texels are 32-bit values with alpha in the top byte followed by red, green and blue, as the blue
// and yellow values below also show.
constexpr uint32_t kRedTexel = 0xFFFF0000u;
constexpr uint32_t kGreenTexel = 0xFF00FF00u;

// Images in a temporary data folder, loaded by name through the texture
// registry onto the GL device installed in the render front end.
class TilePixelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display_.IsRunning()) << display_.Error();
        ASSERT_TRUE(rendertest::StartGlDevice(device_));
        // Point filtering keeps each texel's colour unblended, so the red-green boundary in
        // halves.png cannot bleed into the samples.
        device_->SetFiltering(render::FilterMode::Point);
        render::Render::Instance()->SetImplementation(device_.get());

        testsupport::LoadOnlyFrom(dir_.Path());
        Image("red.png", 4, 4, {kRedTexel});
        Image("blue.png", 4, 4, {0xFF0000FFu});
        Image("yellow.png", 4, 4, {0xFFFFFF00u});
        Image("white.png", 4, 4, {0xFFFFFFFFu});
        // Red on the left half, green on the right.
        Image("halves.png", 8, 4,
              {kRedTexel, kRedTexel, kRedTexel, kRedTexel, kGreenTexel, kGreenTexel, kGreenTexel,
               kGreenTexel});
        // This file begins like a PNG but holds no image; the GIF below is another file that ends
        // up drawn as an untextured tile.
        dir_.Write("data/gfx/corrupt.png", "\x89PNG\r\n\x1a\n not really an image");
        dir_.Write("data/gfx/picture.gif", "GIF89a\x01\x00\x01\x00");

        device_->BeginScene();
        ASSERT_TRUE(device_->IsInScene());
        // The frame is read back at the end of each test, so every test starts from a cleared
        // scene.
        device_->Clear();
    }

    void TearDown() override {
        // The textures live in the device's pages.
        render::TextureManager::Destroy();
        io::XmlDocumentCache::Destroy();
        io::Loader::Destroy();
        render::Render::Instance()->SetImplementation(nullptr);
        // Stopped last, once nothing holds textures on it.
        rendertest::StopGlDevice(device_);
    }

    // row: the texels of one row, repeated for every row.
    void Image(const std::string& name, int width, int height, std::vector<uint32_t> row) {
        // A short row is padded to the image width with its first texel, so one value gives a
        // solid colour; halves.png passes all eight texels.
        row.resize(static_cast<size_t>(width), row.front());
        std::vector<uint32_t> texels;
        for (int y = 0; y < height; ++y) {
            texels.insert(texels.end(), row.begin(), row.end());
        }
        dir_.Write("data/gfx/" + name, rendertest::PngBytes(width, height, texels));
    }

    testsupport::XvfbDisplay display_;
    testsupport::TempDir dir_;
    std::unique_ptr<render::RenderGL> device_;
};

TEST_F(TilePixelsTest, TileMapTilesDrawTheirImageOrTheirColourWhenItCannotLoad) {
    dir_.Write("data/board/layers.xml",
               "<tilemap>"
               "<tile name='plain' color='00ff00'/>"
               "<tile name='red' texture='data/gfx/red.png'/>"
               "<tile name='right half' texture='data/gfx/halves.png'>"
               "<rect left='0.5' top='0' right='1' bottom='1'/></tile>"
               "<tile name='tinted' texture='data/gfx/white.png' color='0000ff'/>"
               "<tile name='corrupt' texture='data/gfx/corrupt.png'/>"
               "<tile name='not an image' texture='data/gfx/picture.gif'/>"
               "<tile name='missing' texture='data/gfx/none.png' color='ff0000'/>"
               "</tilemap>");
    struct Case {
        const char* name;
        Pixel left;   // a quarter in from the left edge
        Pixel right;  // a quarter in from the right edge
    };
    const Case cases[] = {
        {"plain", kGreen, kGreen},      {"red", kRed, kRed},
        {"right half", kGreen, kGreen}, {"tinted", kBlue, kBlue},
        {"corrupt", kWhite, kWhite},    {"not an image", kWhite, kWhite},
        {"missing", kRed, kRed},        {"not in the map", kWhite, kWhite},
    };
    testing::internal::CaptureStdout();  // the decoder's complaints
    const render::TileMap map("data/board/layers.xml");
    testing::internal::GetCapturedStdout();
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Case i is drawn 40 pixels wide at x = 10 + 50i, on rows 10 to 50; for i = 3 that is 160
        // to 200.
        const float left = 10.0f + 50.0f * i;
        // Cases that cannot load fall back to their colour. corrupt and not an image have none and
        // draw white, missing draws red, and tinted shows its white image as blue. A name not in
        // the map draws the default white tile.
        device_->DrawTile(math::Rect(left, 10.0f, left + 40.0f, 50.0f), map.Get(cases[i].name));
    }
    const rendertest::FramePixels frame(*device_);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        const int left = 10 + 50 * static_cast<int>(i);
        // Samples sit 10 pixels inside each 40-pixel tile, a quarter in from either edge, on the
        // middle row y = 30.
        EXPECT_TRUE(Near(frame.At(left + 10, 30), cases[i].left));
        EXPECT_TRUE(Near(frame.At(left + 30, 30), cases[i].right));
    }
}

TEST_F(TilePixelsTest, AtlasPiecesFillTheirShareOfTheRectangle) {
    // Cell (0, 0) holds both halves of one image; cell (1, 1) cannot load.
    dir_.Write("data/gfx/picture.xml",
               "<atlas size_x='2' size_y='2'><tiles>"
               "<tile x='0' y='0' texture='data/gfx/halves.png' color='0000ff'/>"
               "<tile x='1' y='0' texture='data/gfx/blue.png'/>"
               "<tile x='0' y='1' texture='data/gfx/yellow.png'/>"
               "<tile x='1' y='1' texture='data/gfx/corrupt.png'/>"
               "</tiles></atlas>");
    testing::internal::CaptureStdout();
    const render::TiledImage atlas("data/gfx/picture.xml");
    testing::internal::GetCapturedStdout();

    // As a window draws it: every piece over its share of the window.
    auto draw = [&](const math::Rect& part, const math::Rect& window) {
        // Piece rects are fractions of the requested part, so each is scaled to the window: a
        // piece from 0.5 to 1 across a window from 100 to 300 spans 200 to 300.
        for (const render::TiledImage::Piece& piece : atlas.GetPieces(part).pieces) {
            const math::Rect& r = piece.rect;
            device_->DrawTile(math::Rect(window.left + r.left * window.Width(),
                                         window.top + r.top * window.Height(),
                                         window.left + r.right * window.Width(),
                                         window.top + r.bottom * window.Height()),
                              piece.tile);
        }
    };
    // The whole picture over a 200 by 200 window puts each cell in a 100-pixel square, with cell
    // (0, 0) at 100 to 200 both ways.
    draw(math::Rect(0.0f, 0.0f, 1.0f, 1.0f), math::Rect(100.0f, 100.0f, 300.0f, 300.0f));
    // The right half of cell (0, 0) only: green all across.
    draw(math::Rect(0.25f, 0.0f, 0.5f, 0.5f), math::Rect(400.0f, 100.0f, 600.0f, 300.0f));
    const rendertest::FramePixels frame(*device_);

    struct Case {
        const char* where;
        int x, y;
        Pixel expected;
    };
    // For the part, cell (0, 0) fills the whole part, so the green half of halves.png stretches
    // across 400 to 600; cells that only touch the part's edges give pieces with no width or
    // height.
    const Case cases[] = {
        {"cell 0 0, left half, white whatever the cell's colour", 120, 150, kRed},
        {"cell 0 0, right half", 180, 150, kGreen},
        {"cell 1 0", 250, 150, kBlue},
        {"cell 0 1", 150, 250, kYellow},
        {"cell 1 1, broken: a plain rectangle in its colour", 250, 250, kWhite},
        {"part, left", 410, 200, kGreen},
        {"part, right", 590, 200, kGreen},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(frame.At(c.x, c.y), c.expected)) << c.where;
    }
}

}  // namespace
