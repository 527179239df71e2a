#include "cursor/software_cursor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "input/mouse.h"
#include "io/loader.h"
#include "render/frame_pixels.h"
#include "render/gl_test_device.h"
#include "render/image_bytes.h"
#include "render/render.h"
#include "render/render_gl.h"
#include "render/texture_manager.h"
#include "support/fake_texture_render.h"
#include "support/loader_folder.h"
#include "support/temp_dir.h"
#include "support/xvfb_display.h"

namespace {

// A mouse held where the test puts it.
class PlacedMouse : public input::IMouse {
public:
    PlacedMouse(int32_t* x, int32_t* y) : x_(x), y_(y) {}
    void Update() override {}
    int32_t GetX() override { return *x_; }
    int32_t GetY() override { return *y_; }
    math::Vector2 GetPosition() override {
        return math::Vector2(static_cast<float>(*x_), static_cast<float>(*y_));
    }
    bool IsButtonDown(int32_t) override { return false; }
    void SetPosition(int32_t x, int32_t y) override {
        *x_ = x;
        *y_ = y;
    }

private:
    int32_t* x_;
    int32_t* y_;
};

// Cursor images in a temporary data folder, loaded through the texture
// registry onto whichever device the test installs.
class CursorTest : public ::testing::Test {
protected:
    void SetUp() override {
        input::Mouse::Destroy();
        input::Mouse::Instance()->SetImplementation(new PlacedMouse(&mouse_x_, &mouse_y_));
        testsupport::LoadOnlyFrom(dir_.Path());
        // 16 x 16, so it is drawn scaled up to the cursor's 32 x 32.
        dir_.Write("data/gfx/mouse/cursor1.png",
                   rendertest::PngBytes(16, 16, std::vector<uint32_t>(16 * 16, 0xFFFF00FFu)));
        dir_.Write("data/gfx/mouse/broken.png", "\x89PNG\r\n\x1a\n cut short");
    }
    void TearDown() override {
        render::TextureManager::Destroy();
        io::Loader::Destroy();
        render::Render::Instance()->SetImplementation(nullptr);
        input::Mouse::Destroy();
    }

    void MoveMouse(int32_t x, int32_t y) {
        mouse_x_ = x;
        mouse_y_ = y;
    }

    testsupport::TempDir dir_;
    int32_t mouse_x_ = 0;
    int32_t mouse_y_ = 0;
};

class CursorPlacementTest : public CursorTest {
protected:
    void SetUp() override {
        CursorTest::SetUp();
        render::Render::Instance()->SetImplementation(&device_);
    }

    // The rectangles of the device's DrawTile calls.
    std::vector<std::string> Draws() const {
        std::vector<std::string> draws;
        for (const std::string& call : device_.calls) {
            if (call.rfind("DrawTile ", 0) == 0) {
                draws.push_back(call.substr(0, call.rfind(' ')));
            }
        }
        return draws;
    }

    testsupport::FakeTextureRender device_;
};

TEST_F(CursorPlacementTest, TopLeftCornerFollowsTheMouseAndKeepsItsSize) {
    platform::SoftwareCursor cursor;
    cursor.SetImage("data/gfx/mouse/cursor1.png");
    cursor.Draw();  // before any update
    MoveMouse(120, 45);
    cursor.Draw();  // the mouse is read by Update only
    cursor.Update();
    cursor.Draw();
    // At the screen's corner the image is cut, not moved back inside.
    MoveMouse(799, 599);
    cursor.Update();
    cursor.Draw();
    const std::vector<std::string> expected = {"DrawTile 0 0 32 32", "DrawTile 0 0 32 32",
                                               "DrawTile 120 45 152 77",
                                               "DrawTile 799 599 831 631"};
    EXPECT_EQ(Draws(), expected);
}

TEST_F(CursorPlacementTest, SameImageTwiceIsLoadedOnce) {
    platform::SoftwareCursor cursor;
    cursor.SetImage("data/gfx/mouse/cursor1.png");
    cursor.SetImage("data/gfx/mouse/cursor1.png");
    size_t loads = 0;
    for (const std::string& call : device_.calls) {
        loads += call.rfind("LoadTexture", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(loads, 1u);
}

TEST_F(CursorTest, WithoutARenderDeviceDrawingDoesNothing) {
    platform::SoftwareCursor cursor;
    cursor.SetImage("data/gfx/mouse/cursor1.png");
    cursor.Update();
    cursor.Draw();
}

// The cursor drawn by the GL device on a window of a private X server.
class CursorPixelsTest : public CursorTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(display_.IsRunning()) << display_.Error();
        ASSERT_TRUE(rendertest::StartGlDevice(device_));
        CursorTest::SetUp();
        render::Render::Instance()->SetImplementation(device_.get());
        device_->BeginScene();
        ASSERT_TRUE(device_->IsInScene());
        device_->Clear();
    }
    void TearDown() override {
        CursorTest::TearDown();
        rendertest::StopGlDevice(device_);
    }

    testsupport::XvfbDisplay display_;
    std::unique_ptr<render::RenderGL> device_;
};

TEST_F(CursorPixelsTest, ImageCoversThe32PixelsBelowAndRightOfTheMouse) {
    platform::SoftwareCursor cursor;
    testing::internal::CaptureStdout();
    cursor.SetImage("data/gfx/mouse/cursor1.png");
    testing::internal::GetCapturedStdout();
    MoveMouse(100, 200);
    cursor.Update();
    cursor.Draw();
    // Cut by the screen's corner.
    MoveMouse(790, 590);
    cursor.Update();
    cursor.Draw();
    const rendertest::FramePixels frame(*device_);
    // The image's magenta.
    auto is_cursor_at = [&frame](int x, int y) {
        return rendertest::Near(frame.At(x, y), {255, 0, 255});
    };
    for (int offset : {0, 16, 31}) {
        EXPECT_TRUE(is_cursor_at(100 + offset, 200 + offset)) << offset;
    }
    EXPECT_FALSE(is_cursor_at(99, 200));
    EXPECT_FALSE(is_cursor_at(100, 199));
    EXPECT_FALSE(is_cursor_at(132, 215));
    EXPECT_FALSE(is_cursor_at(115, 232));
    EXPECT_TRUE(is_cursor_at(790, 590));
    EXPECT_TRUE(is_cursor_at(799, 599));
}

// The tile is left without a texture and draws as a plain white square, so
// the player still sees where the pointer is.
TEST_F(CursorPixelsTest, ImageThatFailsToLoadShowsAPlainSquare) {
    platform::SoftwareCursor cursor;
    testing::internal::CaptureStdout();
    cursor.SetImage("data/gfx/mouse/broken.png");
    testing::internal::GetCapturedStdout();
    cursor.Update();
    cursor.Draw();
    const rendertest::FramePixels frame(*device_);
    for (int offset : {0, 16, 31}) {
        EXPECT_TRUE(rendertest::Near(frame.At(offset, offset), {255, 255, 255})) << offset;
    }
    EXPECT_TRUE(rendertest::Near(frame.At(32, 32), {0, 0, 0}));
}

}  // namespace
