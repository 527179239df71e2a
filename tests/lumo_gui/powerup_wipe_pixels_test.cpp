#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/root_window.h"
#include "powerup_button_fixture.h"
#include "render/font_manager.h"
#include "render/frame_pixels.h"
#include "render/gl_test_device.h"
#include "render/image_bytes.h"
#include "render/render.h"
#include "render/render_gl.h"
#include "render/texture_manager.h"
#include "support/xvfb_display.h"

// The charge wipe on the GL device of a private X server: the front picture
// shows through the stencil in the swept part of the turn only.
namespace guitest {
namespace {

using rendertest::Near;
using rendertest::Pixel;

const Pixel kFront{0x30, 0xA0, 0x30};
const Pixel kBlack{0, 0, 0};

class PowerupWipePixelsTest : public PowerupButtonTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(display_.IsRunning()) << display_.Error();
        ASSERT_TRUE(rendertest::StartGlDevice(gl_));
        // Only level 0's front is a picture; the rest of the button is bare.
        dir_.Write("gfx/front0.png",
                   rendertest::PngBytes(8, 8, std::vector<uint32_t>(64, 0xFF30A030)));
        render::TextureManager::Destroy();
        render::Render::Instance()->SetImplementation(gl_.get());
        Show(
            "<gui><powerup_button id='b' powerup='remove_row' x='300' y='200' w='100' h='100'>"
            "<levels><level><front texture='gfx/front0.png'/></level></levels>"
            "</powerup_button></gui>");
    }

    void TearDown() override {
        gui::RootWindow::Destroy();
        render::TextureManager::Destroy();
        render::Render::Instance()->SetImplementation(&device_);
        rendertest::StopGlDevice(gl_);
    }

    // The quarters' colours at fill, clockwise from the top right.
    std::vector<bool> LitQuartersAt(uint32_t time) {
        ChargeTo(time);
        gl_->BeginScene();
        EXPECT_TRUE(gl_->IsInScene());
        gl_->Clear();
        gui::RootWindow::Instance()->Draw();
        const rendertest::FramePixels frame(*gl_);
        gl_->EndScene();
        std::vector<bool> lit;
        for (const auto& [x, y] : {std::pair{375, 225}, {375, 275}, {325, 275}, {325, 225}}) {
            const Pixel pixel = frame.At(x, y);
            EXPECT_TRUE(Near(pixel, kFront) || Near(pixel, kBlack)) << x << ", " << y;
            lit.push_back(Near(pixel, kFront));
        }
        // Nothing outside the button.
        EXPECT_TRUE(Near(frame.At(299, 250), kBlack));
        EXPECT_TRUE(Near(frame.At(400, 250), kBlack));
        return lit;
    }

    testsupport::XvfbDisplay display_;
    std::unique_ptr<render::RenderGL> gl_;
};

TEST_F(PowerupWipePixelsTest, TheFrontShowsInTheSweptQuartersOnly) {
    Own(0, 2000);
    EXPECT_EQ(LitQuartersAt(2300), std::vector<bool>({true, false, false, false}));
    EXPECT_EQ(LitQuartersAt(2900), std::vector<bool>({true, true, true, false}));
    // Charged: the whole front, without the stencil.
    EXPECT_EQ(LitQuartersAt(3300), std::vector<bool>({true, true, true, true}));
}

}  // namespace
}  // namespace guitest
