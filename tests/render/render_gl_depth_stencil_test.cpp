/*
 * Opens the GL device in an SDL window on an X virtual framebuffer, where the test window offers
 * only the depth-stencil formats a Display predicate allows. For each display the test checks
 * which buffer the device picks, from its "Info: " log lines, then draws a red square through a
 * triangle-shaped stencil mask and reads the frame back. The mask must hide the square's far
 * corner whenever a stencil buffer exists, and it can have no effect when none is offered.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "frame_pixels.h"
#include "gl_test_window.h"
#include "platform/platform.h"
#include "render/render_gl.h"
#include "support/log_capture.h"
#include "support/xvfb_display.h"

// The GL device on displays that offer fewer depth-stencil buffers than it
// asks for first.
namespace {

using rendertest::kBlack;
using rendertest::kRed;

using render::DepthStencil;
using rendertest::Near;
using rendertest::Pixel;

// Only lines beginning "Info: " are kept, so other log output cannot break the comparison.
std::vector<std::string> InfoLines(const testsupport::LogCapture& log) {
    std::vector<std::string> lines;
    std::copy_if(log.Lines().begin(), log.Lines().end(), std::back_inserter(lines),
                 [](const std::string& line) { return line.rfind("Info: ", 0) == 0; });
    return lines;
}

// offered says which formats the window offers, logged holds the info lines expected from Init,
// and masked says whether stencil masking should take effect.
struct Display {
    const char* name;
    std::function<bool(DepthStencil)> offered;
    std::vector<std::string> logged;
    bool masked;
};

// A 24-bit screen, so the best buffer goes unmentioned in the log.
const Display kDisplays[] = {
    {"OffersEverything", [](DepthStencil) { return true; }, {}, true},
    {"OffersNo24With8",
     [](DepthStencil f) { return f != DepthStencil::D24S8; },
     {"Info: Set ZB format to D3DFMT_D15S1"},
     true},
    {"Offers24With4OrNone",
     [](DepthStencil f) { return f == DepthStencil::D24X4S4 || f == DepthStencil::None; },
     {"Info: Set ZB format to D3DFMT_D24X4S4"},
     true},
    {"OffersNone",
     [](DepthStencil f) { return f == DepthStencil::None; },
     {"Info: Disable ZB"},
     false},
};

// One window a process, as every GL test: the driver is loaded once.
class RenderGLDepthStencilTest : public ::testing::TestWithParam<Display> {
protected:
    void SetUp() override {
        // Without a running virtual display no window can open, so each test stops here.
        ASSERT_TRUE(display_.IsRunning()) << display_.Error();
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        // Destroying any earlier platform first means every test gets a platform with its own
        // window.
        platform::Platform::Destroy();
        window_ = new rendertest::GlTestWindow(GetParam().offered);
        platform::Platform::Instance()->SetImplementation(window_);  // owns it from here
    }

    void TearDown() override {
        platform::Platform::Destroy();
        SDL_Quit();
    }

    testsupport::XvfbDisplay display_;
    // Kept only to inspect the window; the platform owns and deletes it.
    rendertest::GlTestWindow* window_ = nullptr;
};

TEST_P(RenderGLDepthStencilTest, TheWindowOpensWithTheBestBufferOfferedAndMasksOnlyWithAStencil) {
    ASSERT_NE(window_->GetWindow(), nullptr) << SDL_GetError();
    testsupport::LogCapture log;
    render::RenderGL device;
    ASSERT_TRUE(device.Init(800, 600, 32, false));
    EXPECT_EQ(GetParam().logged, InfoLines(log));
    device.SetOrtho(800.0f, 600.0f);
    device.BeginScene();
    device.Clear();
    // A triangle's mask, then a square drawn through it.
    device.ClearStencil();
    device.EnableStencil();
    device.BeginStencilWrite();
    // While writing the mask, this blend mode is expected to leave the target's colour unchanged,
    // so the triangle shows only in the stencil.
    device.SetBlendMode(render::BlendMode::KeepTarget);
    device.DrawTriangle({0, 0}, {100, 0}, {0, 100}, math::Color(1, 1, 1, 1));
    device.BeginStencilTest();
    device.SetBlendMode(render::BlendMode::Alpha);
    device.FillRect(math::Rect(0, 0, 100, 100), math::Color(1, 0, 0, 1));
    device.DisableStencil();
    const rendertest::FramePixels frame(device);
    // (10, 10) lies inside the triangle, so it is red with or without a mask; (90, 90) lies
    // outside it, so it stays black only when the stencil clips the square.
    EXPECT_TRUE(Near(frame.At(10, 10), kRed));
    EXPECT_TRUE(Near(frame.At(90, 90), GetParam().masked ? kBlack : kRed));
    device.EndScene();
}

// Each test is named after its display, for example OffersNone.
INSTANTIATE_TEST_SUITE_P(Displays, RenderGLDepthStencilTest, ::testing::ValuesIn(kDisplays),
                         [](const ::testing::TestParamInfo<Display>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
