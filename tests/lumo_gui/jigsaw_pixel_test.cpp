#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/context.h"
#include "effects/effect_layer.h"
#include "gui/root_window.h"
#include "gui/widget_fixture.h"
#include "lumo_gui/jigsaw.h"
#include "lumo_gui/jigsaw_resources.h"
#include "math/random.h"
#include "render/frame_pixels.h"
#include "render/gl_test_device.h"
#include "render/image_bytes.h"
#include "render/render.h"
#include "render/render_gl.h"
#include "render/texture_manager.h"
#include "support/xvfb_display.h"

// The puzzle drawn by the GL device of a private X server: every cell shows
// the part of the picture that its piece was cut from, and a frame only
// where the piece is not at home.
namespace {

using rendertest::Near;
using rendertest::Pixel;

// The picture: 6 x 5 blocks of 10 x 10 texels, each block its own colour.
Pixel Block(int32_t column, int32_t row) {
    return {30 + 40 * column, 30 + 50 * row, 90};
}

std::string BlocksPng() {
    std::vector<uint32_t> texels;
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 60; ++x) {
            const Pixel colour = Block(x / 10, y / 10);
            texels.push_back(0xFF000000u | static_cast<uint32_t>(colour.r) << 16 |
                             static_cast<uint32_t>(colour.g) << 8 |
                             static_cast<uint32_t>(colour.b));
        }
    }
    return rendertest::PngBytes(60, 50, texels);
}

// A white frame one texel wide round a clear inside.
std::string FramePng() {
    std::vector<uint32_t> texels;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            texels.push_back(x == 0 || y == 0 || x == 15 || y == 15 ? 0xFFFFFFFFu : 0u);
        }
    }
    return rendertest::PngBytes(16, 16, texels);
}

class JigsawPixelTest : public guitest::WidgetTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(display_.IsRunning()) << display_.Error();
        ASSERT_TRUE(rendertest::StartGlDevice(gl_));
        render::Render::Instance()->SetImplementation(gl_.get());
        dir_.Write("pictures/blocks.png", BlocksPng());
        dir_.Write("frame.png", FramePng());
        // The shared borders, for this test, pictures on the GL device.
        lumo::JigsawResources& resources = lumo::JigsawResources::Get();
        kept_ = {resources.normal_border, resources.active_border, resources.start_border};
        const render::Tile frame = render::Tile::FromTextureName("frame.png");
        resources.normal_border = frame;
        resources.active_border = frame;
        resources.start_border = frame;
    }

    void TearDown() override {
        // Windows and textures go while their device stands.
        gui::RootWindow::Destroy();
        effects::EffectLayer::Destroy();
        lumo::JigsawResources& resources = lumo::JigsawResources::Get();
        if (kept_.size() == 3) {
            resources.normal_border = kept_[0];
            resources.active_border = kept_[1];
            resources.start_border = kept_[2];
        }
        render::TextureManager::Destroy();
        render::Render::Instance()->SetImplementation(&device_);
        rendertest::StopGlDevice(gl_);
    }

    testsupport::XvfbDisplay display_;
    std::unique_ptr<render::RenderGL> gl_;
    std::vector<render::Tile> kept_;
};

TEST_F(JigsawPixelTest, EveryCellShowsItsPiecesPartOfThePictureFramedUnlessAtHome) {
    lumo::Jigsaw::Register();
    math::Random::Instance()->Seed(5);
    core::Context::Instance()->Set("jigsaw_image", core::Value(std::string("pictures/blocks.png")));
    Show("<gui><jigsaw_board id='puzzle' x='100' y='60' w='540' h='450'/></gui>");
    const lumo::Jigsaw& puzzle = Find<lumo::Jigsaw>("puzzle");
    // One piece sent home, so both kinds show.
    const lumo::Jigsaw::Tile& first = puzzle.board->At(0, 0);
    ASSERT_FALSE(first.IsHomeAt({0, 0}));
    Click(145, 105);
    Click(100 + 90 * first.home_column + 45, 60 + 90 * first.home_row + 45);
    SetTime(1500);
    Frame();
    ASSERT_FALSE(puzzle.swapping);
    gl_->BeginScene();
    ASSERT_TRUE(gl_->IsInScene());
    gl_->Clear();
    gui::RootWindow::Instance()->Draw();
    const rendertest::FramePixels frame(*gl_);
    int framed = 0;
    int plain = 0;
    for (int32_t column = 0; column < 6; ++column) {
        for (int32_t row = 0; row < 5; ++row) {
            SCOPED_TRACE(std::to_string(column) + "," + std::to_string(row));
            const lumo::Jigsaw::Tile& piece = puzzle.board->At(column, row);
            const int left = 100 + 90 * column;
            const int top = 60 + 90 * row;
            EXPECT_TRUE(Near(frame.At(left + 45, top + 45),
                             Block(piece.home_column, piece.home_row)));
            // Two pixels in, the frame's white; the blocks are never that light.
            const Pixel edge = frame.At(left + 2, top + 45);
            const bool white = edge.r > 200 && edge.g > 200 && edge.b > 200;
            EXPECT_EQ(!piece.IsHomeAt({column, row}), white);
            (white ? framed : plain) += 1;
        }
    }
    EXPECT_GT(framed, 0);
    EXPECT_GT(plain, 0);
    gl_->EndScene();
}

}  // namespace
