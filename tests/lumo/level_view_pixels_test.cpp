#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lumo/level_view_fixture.h"
#include "math/matrix4.h"
#include "render/frame_pixels.h"
#include "render/gl_test_device.h"
#include "render/render.h"
#include "render/render_gl.h"
#include "support/xvfb_display.h"

// The small map drawn by the GL device on a private X server and read back:
// each picture inks its own slot of the cell, so the pixels tell which
// pictures were drawn at every grid position.
namespace viewtest {
namespace {

using rendertest::kBlack;
using rendertest::kWhite;

using rendertest::Near;
using rendertest::Pixel;

// Where the view's origin goes, so the ring above and left of it is on screen.
constexpr int kOrigin = 40;

constexpr Pixel kBoard{64, 64, 64};

// A plate picture (half see-through) over the board picture.
Pixel PlateOverBoard(int plates) {
    const Pixel colours[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    const Pixel& c = colours[plates - 1];
    const float a = 128.0f / 255.0f;
    auto mix = [a](int top, int under) {
        return static_cast<int>(static_cast<float>(top) * a + static_cast<float>(under) * (1 - a) +
                                0.5f);
    };
    return {mix(c.r, kBoard.r), mix(c.g, kBoard.g), mix(c.b, kBoard.b)};
}

class LevelViewPixelsTest : public LevelViewTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(display_.IsRunning()) << display_.Error();
        ASSERT_TRUE(rendertest::StartGlDevice(device_));
        render::Render::Instance()->SetImplementation(device_.get());
    }

    void TearDown() override {
        // The view's buffers and pictures belong to the device.
        view_.reset();
        board_.reset();
        render::Render::Instance()->SetImplementation(nullptr);
        rendertest::StopGlDevice(device_);
    }

    Pixel SlotPixel(const rendertest::FramePixels& frame, int x, int y, int slot) const {
        return frame.At(kOrigin + x * kCellPixels + SlotLeft(slot) + 2,
                        kOrigin + y * kCellPixels + SlotTop(slot) + 2);
    }

    // The pictures each position shows, told by their slots, in the order
    // the view draws them.
    Drawn ReadBack(const rendertest::FramePixels& frame, int width, int height) const {
        Drawn drawn;
        for (int y = -1; y <= height; ++y) {
            for (int x = -1; x <= width; ++x) {
                std::vector<std::string> names;
                for (int kind = 0; kind < lumo::kFrameTileKinds; ++kind) {
                    if (Near(SlotPixel(frame, x, y, kind), kWhite)) {
                        names.push_back(FrameStem(kind));
                    }
                }
                const Pixel cell = SlotPixel(frame, x, y, kCellSlot);
                if (!Near(cell, kBlack)) {
                    names.push_back(kBoardStem);
                }
                for (int plates = 1; plates <= lumo::kPlateLevels; ++plates) {
                    if (Near(cell, PlateOverBoard(plates))) {
                        names.push_back(PlateStem(plates));
                    }
                }
                for (int plates = 1; plates <= lumo::kPlateLevels; ++plates) {
                    if (Near(SlotPixel(frame, x, y, OverlaySlot(plates)), kWhite)) {
                        names.push_back(OverlayStem(plates));
                    }
                }
                if (!names.empty()) {
                    drawn[{x, y}] = names;
                }
            }
        }
        return drawn;
    }

    testsupport::XvfbDisplay display_;
    std::unique_ptr<render::RenderGL> device_;
};

TEST_F(LevelViewPixelsTest, TheSmallMapShowsItsTilesWhereTheRecordingPutThem) {
    ShowSmallMap();
    view_->Update();
    device_->BeginScene();
    ASSERT_TRUE(device_->IsInScene());
    device_->Clear();
    device_->PushWorld();
    device_->MultiplyWorld(math::Matrix4::Translation(kOrigin, kOrigin, 0.0f));
    view_->Draw();
    device_->PopWorld();
    const rendertest::FramePixels frame(*device_);
    device_->EndScene();

    // A picture drawn twice at one place looks the same as once.
    std::vector<std::string> expected = kSmallMapTiles;
    for (std::string& line : expected) {
        const std::string twice = " inside_corner_right_top inside_corner_right_top";
        const size_t at = line.find(twice);
        if (at != std::string::npos) {
            line.erase(at + twice.size() / 2);
        }
    }
    EXPECT_EQ(expected, Lines(ReadBack(frame, 5, 4)));
}

}  // namespace
}  // namespace viewtest
