#include <SDL.h>
#include <SDL_opengl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "frame_pixels.h"
#include "gl_test_window.h"
#include "platform/platform.h"
#include "render/ortho_projection.h"
#include "render/render_gl.h"
#include "support/log_capture.h"
#include "support/window_manager.h"
#include "support/xvfb_display.h"
#include "x_window_size.h"

// The GL device on a real window of a private X server with software GL.
namespace {

using rendertest::kBlack;
using rendertest::kGreen;
using rendertest::Pixel;

using render::RenderGL;

class RenderGLWindowTest : public ::testing::Test {
protected:
    explicit RenderGLWindowTest(const std::string& screen = "1024x768x24",
                                bool window_manager = false)
        : display_(screen), wants_window_manager_(window_manager) {}

    void SetUp() override {
        ASSERT_TRUE(display_.IsRunning()) << display_.Error();
        if (wants_window_manager_) {
            window_manager_ = std::make_unique<testsupport::WindowManager>();
            ASSERT_TRUE(window_manager_->IsRunning()) << window_manager_->Error();
        }
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        platform::Platform::Destroy();
        window_ = new rendertest::GlTestWindow();
        platform::Platform::Instance()->SetImplementation(window_);  // owns it from here
        ASSERT_NE(window_->GetWindow(), nullptr) << SDL_GetError();
        device_ = std::make_unique<RenderGL>();
    }

    void TearDown() override {
        device_.reset();
        platform::Platform::Destroy();
        SDL_Quit();
    }

    // Opens the device the way the game does: 800 x 600 logical screen.
    void Open(bool fullscreen) {
        ASSERT_TRUE(device_->Init(800, 600, 32, fullscreen));
        device_->SetOrtho(800.0f, 600.0f);
    }

    // The tests paint with the library directly, under the device's
    // projection, world and view, after what the device still holds back
    // (a frame's clear waits for its first draw).
    void PaintLogical(const math::Rect& r, float red, float green, float blue) {
        device_->FlushDraws();
        glColor4f(red, green, blue, 1.0f);
        glBegin(GL_QUADS);
        glVertex2f(r.left, r.top);
        glVertex2f(r.right, r.top);
        glVertex2f(r.right, r.bottom);
        glVertex2f(r.left, r.bottom);
        glEnd();
    }

    // Ends the frame, keeping what it presents. The frame is read just before
    // it is presented: after a swap the library leaves the back buffer
    // undefined, and a software front buffer need not be readable.
    void PresentAndCapture() {
        SDL_GL_GetDrawableSize(window_->GetWindow(), &frame_width_, &frame_height_);
        frame_.assign(static_cast<size_t>(frame_width_) * frame_height_ * 4, 0);
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, frame_width_, frame_height_, GL_RGBA, GL_UNSIGNED_BYTE, frame_.data());
        device_->EndScene();
    }

    // One pixel of the presented frame, x from the left and y from the top.
    Pixel Shown(int x, int y) const {
        const size_t at = (static_cast<size_t>(frame_height_ - 1 - y) * frame_width_ + x) * 4;
        return {frame_[at], frame_[at + 1], frame_[at + 2]};
    }

    // The window manager resizes the window in its own time: SDL learns of
    // it from events, and software GL picks the new size up at the next
    // swap. The game loop gets over this by itself within a frame or two; the
    // tests wait for both, then present one frame to let GL catch up.
    void AwaitWindowSize(int width, int height) {
        int x_width = 0;
        int x_height = 0;
        int sdl_width = 0;
        int sdl_height = 0;
        for (int tries = 0; tries < 200; ++tries) {
            ASSERT_TRUE(rendertest::GetXWindowSize(window_->GetWindow(), &x_width, &x_height));
            SDL_PumpEvents();
            SDL_GL_GetDrawableSize(window_->GetWindow(), &sdl_width, &sdl_height);
            if (x_width == width && x_height == height && sdl_width == width &&
                sdl_height == height) {
                ShowGreenFrame();
                return;
            }
            SDL_Delay(10);
        }
        FAIL() << "the window stayed " << x_width << " x " << x_height << ", SDL says " << sdl_width
               << " x " << sdl_height;
    }

    // A frame with the whole logical screen painted green.
    void ShowGreenFrame() {
        device_->BeginScene();
        ASSERT_TRUE(device_->IsInScene());
        device_->Clear();
        PaintLogical(math::Rect(0, 0, 800, 600), 0, 1, 0);
        PresentAndCapture();
    }

    math::Matrix4 ProjectionInForce() {
        GLfloat columns[16];
        glGetFloatv(GL_PROJECTION_MATRIX, columns);
        math::Matrix4 m;
        for (int i = 0; i < 16; ++i) {
            m.m[i % 4][i / 4] = columns[i];
        }
        return m;
    }

    testsupport::XvfbDisplay display_;
    bool wants_window_manager_;
    std::unique_ptr<testsupport::WindowManager> window_manager_;
    int frame_width_ = 0;
    int frame_height_ = 0;
    std::vector<unsigned char> frame_;
    rendertest::GlTestWindow* window_ = nullptr;  // owned by the platform front end
    std::unique_ptr<RenderGL> device_;
};

class RenderGLWideScreenTest : public RenderGLWindowTest {
protected:
    RenderGLWideScreenTest() : RenderGLWindowTest("1280x720x24", true) {}
};

TEST_F(RenderGLWindowTest, InitLogsTheAdapterAndTheMode) {
    testsupport::LogCapture log;
    Open(false);
    EXPECT_TRUE(log.HasLineStarting("Desktop Mode: 1024 x 768 x "));
    EXPECT_TRUE(log.HasLineStarting("GL Driver: "));
    EXPECT_TRUE(log.HasLineStarting("Description: "));
    EXPECT_TRUE(log.HasLineStarting("Version: "));
    EXPECT_TRUE(log.HasLineStarting("Mode: 800 x 600 x "));
    EXPECT_FALSE(log.HasLineStarting("Error: Can't get device caps"))
        << "software GL gives 2.1 or later";
}

TEST_F(RenderGLWindowTest, InitFailsWhenThePlatformHasNoWindow) {
    platform::Platform::Destroy();  // the front end now has no implementation at all
    testsupport::LogCapture log;
    EXPECT_FALSE(device_->Init(800, 600, 32, false));
    EXPECT_TRUE(log.HasLineStarting("Can't create GL device"));
}

TEST_F(RenderGLWindowTest, ClearGivesOpaqueBlackAndTheFrameIsDrawnYDown) {
    Open(false);
    device_->BeginScene();
    ASSERT_TRUE(device_->IsInScene());
    glClearColor(1, 1, 1, 1);  // something Clear must replace
    glClear(GL_COLOR_BUFFER_BIT);
    device_->Clear();
    PaintLogical(math::Rect(100, 50, 200, 150), 0, 1, 0);
    PresentAndCapture();
    EXPECT_FALSE(device_->IsInScene());

    EXPECT_EQ(Shown(150, 100), kGreen);
    EXPECT_EQ(Shown(150, 500), kBlack);  // the mirrored place stays black
    EXPECT_EQ(Shown(5, 5), kBlack);
    EXPECT_EQ(Shown(795, 595), kBlack);
}

TEST_F(RenderGLWindowTest, DrawingOutsideTheScreenIsClipped) {
    Open(false);
    device_->SetClipRect(math::Rect(0, 0, 400, 600));
    device_->BeginScene();
    device_->Clear();
    PaintLogical(math::Rect(0, 0, 800, 600), 0, 1, 0);
    PresentAndCapture();
    EXPECT_EQ(Shown(200, 300), kGreen);
    EXPECT_EQ(Shown(600, 300), kBlack);
}

TEST_F(RenderGLWideScreenTest, FullScreenShowsTheFrameScaledBetweenBlackBars) {
    Open(false);
    ASSERT_TRUE(device_->SetFullscreen(true));
    ASSERT_NO_FATAL_FAILURE(AwaitWindowSize(1280, 720));
    ShowGreenFrame();
    ASSERT_EQ(frame_width_, 1280);
    ASSERT_EQ(frame_height_, 720);
    // 800 x 600 scaled by 1.2 is 960 x 720, centred: bars of 160 pixels each side.
    EXPECT_EQ(Shown(80, 360), kBlack);
    EXPECT_EQ(Shown(165, 5), kGreen);
    EXPECT_EQ(Shown(640, 360), kGreen);
    EXPECT_EQ(Shown(1115, 715), kGreen);
    EXPECT_EQ(Shown(1200, 360), kBlack);

    ASSERT_TRUE(device_->SetFullscreen(false));
    ASSERT_NO_FATAL_FAILURE(AwaitWindowSize(800, 600));
    ShowGreenFrame();
    ASSERT_EQ(frame_width_, 800);
    ASSERT_EQ(frame_height_, 600);
    EXPECT_EQ(Shown(2, 2), kGreen);
    EXPECT_EQ(Shown(797, 597), kGreen);
}

TEST_F(RenderGLWideScreenTest, FullScreenStartCoversTheDesktop) {
    Open(true);
    ASSERT_NO_FATAL_FAILURE(AwaitWindowSize(1280, 720));
    ShowGreenFrame();
    ASSERT_EQ(frame_width_, 1280);
    EXPECT_EQ(Shown(80, 360), kBlack);
    EXPECT_EQ(Shown(640, 360), kGreen);
}

TEST_F(RenderGLWindowTest, MinimizedFullScreenLosesTheDeviceUntilRestored) {
    Open(false);
    ASSERT_TRUE(device_->SetFullscreen(true));
    device_->SetOrtho(1024.0f, 768.0f);
    device_->SetWindowMinimized(true);

    device_->BeginScene();
    EXPECT_FALSE(device_->IsInScene()) << "a lost device skips the frame";
    device_->EndScene();

    testsupport::LogCapture log;
    device_->SetWindowMinimized(false);
    device_->SetBlendMode(render::BlendMode::Additive);
    device_->SetFiltering(render::FilterMode::Linear);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();  // whatever the context held is replaced by the reset

    device_->BeginScene();
    EXPECT_TRUE(device_->IsInScene());
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"device->Reset done from within BeginScene"});
    EXPECT_EQ(ProjectionInForce(), render::OrthoProjection(1024.0f, 768.0f));
    EXPECT_EQ(device_->GetBlendMode(), render::BlendMode::Alpha);
    EXPECT_EQ(device_->GetFiltering(), render::FilterMode::Point);
    device_->EndScene();

    device_->BeginScene();  // reset once only
    EXPECT_EQ(log.Lines().size(), 1u);
    device_->EndScene();
}

TEST_F(RenderGLWindowTest, MinimizedWindowKeepsDrawing) {
    Open(false);
    device_->SetWindowMinimized(true);
    device_->BeginScene();
    EXPECT_TRUE(device_->IsInScene());
    device_->EndScene();
}

TEST_F(RenderGLWindowTest, ResetWhileLostFailsButSetsTheProjectionAgain) {
    Open(true);
    device_->SetWindowMinimized(true);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    testsupport::LogCapture log;
    device_->ResetDevice();
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"GL device lost", "Resetting GL device",
                                                     "Can't reset GL device"}));
    EXPECT_EQ(ProjectionInForce(), render::OrthoProjection(800.0f, 600.0f));

    device_->SetWindowMinimized(false);
    device_->ForceReset();
    device_->BeginScene();
    EXPECT_TRUE(device_->IsInScene());
    EXPECT_EQ(log.Lines().back(), "Restting GL device");  // no reset left for BeginScene
    device_->EndScene();
}

}  // namespace
