#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "driver_pin.h"
#include "frame_pixels.h"
#include "gl_test_window.h"
#include "platform/platform.h"
#include "render/render_gl.h"
#include "support/log_capture.h"
#include "support/xvfb_display.h"

// The GL device on displays that offer fewer depth-stencil buffers than it
// asks for first.
namespace {

using render::DepthStencil;
using rendertest::Near;
using rendertest::Pixel;

constexpr Pixel kBlack{0, 0, 0};
constexpr Pixel kRed{255, 0, 0};

std::vector<std::string> InfoLines(const testsupport::LogCapture& log) {
    std::vector<std::string> lines;
    std::copy_if(log.Lines().begin(), log.Lines().end(), std::back_inserter(lines),
                 [](const std::string& line) { return line.rfind("Info: ", 0) == 0; });
    return lines;
}

TEST(RenderGLDepthStencilTest, TheWindowOpensWithTheBestBufferOfferedAndMasksOnlyWithAStencil) {
    testsupport::XvfbDisplay display;  // 24-bit, so the best buffer goes unmentioned
    ASSERT_TRUE(display.IsRunning()) << display.Error();
    struct Case {
        std::function<bool(DepthStencil)> offered;
        std::vector<std::string> logged;
        bool masked;
    };
    const Case cases[] = {
        {[](DepthStencil) { return true; }, {}, true},
        {[](DepthStencil f) { return f != DepthStencil::D24S8; },
         {"Info: Set ZB format to D3DFMT_D15S1"},
         true},
        {[](DepthStencil f) { return f == DepthStencil::D24X4S4 || f == DepthStencil::None; },
         {"Info: Set ZB format to D3DFMT_D24X4S4"},
         true},
        {[](DepthStencil f) { return f == DepthStencil::None; }, {"Info: Disable ZB"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged.empty() ? "everything offered" : c.logged.front());
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        platform::Platform::Destroy();
        auto* window = new rendertest::GlTestWindow(c.offered);
        platform::Platform::Instance()->SetImplementation(window);
        ASSERT_NE(window->GetWindow(), nullptr) << SDL_GetError();
        {
            testsupport::LogCapture log;
            render::RenderGL device;
            ASSERT_TRUE(device.Init(800, 600, 32, false));
            rendertest::KeepGraphicsDriverLoaded();
            EXPECT_EQ(c.logged, InfoLines(log));
            device.SetOrtho(800.0f, 600.0f);
            device.BeginScene();
            device.Clear();
            // A triangle's mask, then a square drawn through it.
            device.ClearStencil();
            device.EnableStencil();
            device.BeginStencilWrite();
            device.SetBlendMode(render::BlendMode::KeepTarget);
            device.DrawTriangle({0, 0}, {100, 0}, {0, 100}, math::Color(1, 1, 1, 1));
            device.BeginStencilTest();
            device.SetBlendMode(render::BlendMode::Alpha);
            device.FillRect(math::Rect(0, 0, 100, 100), math::Color(1, 0, 0, 1));
            device.DisableStencil();
            const rendertest::FramePixels frame(device);
            EXPECT_TRUE(Near(frame.At(10, 10), kRed));
            EXPECT_TRUE(Near(frame.At(90, 90), c.masked ? kBlack : kRed));
            device.EndScene();
        }
        platform::Platform::Destroy();
        SDL_Quit();
    }
}

}  // namespace
