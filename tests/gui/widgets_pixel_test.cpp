#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/context.h"
#include "gui/root_window.h"
#include "gui/text.h"
#include "render/font_manager.h"
#include "render/frame_pixels.h"
#include "render/gl_test_device.h"
#include "render/image_bytes.h"
#include "render/render.h"
#include "render/render_gl.h"
#include "render/text_mesh.h"
#include "render/texture_manager.h"
#include "render/vertex_buffer_gl.h"
#include "support/xvfb_display.h"
#include "widget_fixture.h"

// One screen with an image, a button, a progress bar and a label, drawn
// first through the recording device and then through the GL device of a
// private X server: the pixels read back show each widget's colour exactly
// where the recording placed it.
namespace guitest {
namespace {

using rendertest::Near;
using rendertest::Pixel;

constexpr const char* kScreen =
    "<gui>"
    "<image id='picture' x='40' y='40' w='120' h='80' texture='gfx/blue.png'/>"
    "<button id='play' x='200' y='40' w='160' h='60' default='gfx/green.png'/>"
    "<progress id='bar' x='40' y='200' w='300' h='30' value_key='loading'>"
    "<back texture='gfx/grey.png'/><front texture='gfx/orange.png'/></progress>"
    "<text id='title' x='400' y='300' font='sans_20.xml' text='Quillmere'/>"
    "</gui>";

const Pixel kBlue{0x20, 0x40, 0xC0};
const Pixel kGreen{0x30, 0xA0, 0x30};
const Pixel kGrey{0x50, 0x50, 0x50};
const Pixel kOrange{0xF0, 0x90, 0x20};
const Pixel kBlack{0, 0, 0};

class WidgetsPixelTest : public WidgetTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(display_.IsRunning()) << display_.Error();
        ASSERT_TRUE(rendertest::StartGlDevice(gl_));
        const std::pair<const char*, uint32_t> pictures[] = {{"gfx/blue.png", 0xFF2040C0},
                                                             {"gfx/green.png", 0xFF30A030},
                                                             {"gfx/grey.png", 0xFF505050},
                                                             {"gfx/orange.png", 0xFFF09020}};
        for (const auto& [name, texel] : pictures) {
            dir_.Write(name, rendertest::PngBytes(8, 8, std::vector<uint32_t>(64, texel)));
        }
        core::Context::Instance()->Set("loading", core::Value(0.5f));
    }

    void TearDown() override {
        // Windows, fonts and textures go while their device stands.
        ForgetDevice();
        render::Render::Instance()->SetImplementation(&device_);
        rendertest::StopGlDevice(gl_);
    }

    void ForgetDevice() {
        gui::RootWindow::Destroy();
        render::FontManager::Destroy();
        render::TextureManager::Destroy();
    }

    // Ink just inside every corner of the rectangle, none just outside its
    // left and top edges (the neighbours' sides are covered by their own).
    void ExpectColourFills(const rendertest::FramePixels& frame, const math::Rect& r,
                           const Pixel& colour) {
        const int left = static_cast<int>(r.left);
        const int top = static_cast<int>(r.top);
        const int right = static_cast<int>(r.right) - 1;
        const int bottom = static_cast<int>(r.bottom) - 1;
        for (int x : {left, right}) {
            for (int y : {top, bottom}) {
                EXPECT_TRUE(Near(frame.At(x, y), colour)) << x << ", " << y;
            }
        }
        EXPECT_TRUE(Near(frame.At(left - 1, top), kBlack));
        EXPECT_TRUE(Near(frame.At(left, top - 1), kBlack));
    }

    testsupport::XvfbDisplay display_;
    std::unique_ptr<render::RenderGL> gl_;
};

TEST_F(WidgetsPixelTest, TheWidgetsInkWhereTheRecordingPlacedThem) {
    // The recording: where each picture, the fill and the label go.
    Show(kScreen);
    device_.tiles.clear();
    const std::vector<std::string> recorded = Drawn();
    ASSERT_EQ(device_.tiles.size(), 3u);
    const math::Rect picture = device_.tiles[0].rect;
    const math::Rect button = device_.tiles[1].rect;
    const math::Rect back = device_.tiles[2].rect;
    const std::vector<std::string> fills = CallsStartingWith(recorded, "DrawTexturedRect ");
    ASSERT_EQ(fills.size(), 1u);
    math::Rect fill;
    ASSERT_EQ(std::sscanf(fills[0].c_str(), "DrawTexturedRect %f %f %f %f", &fill.left, &fill.top,
                          &fill.right, &fill.bottom),
              4);
    // The label's glyph quads as recorded, moved to where the label draws them.
    const gui::Text& title = Find<gui::Text>("title");
    auto* glyphs = dynamic_cast<render::VertexBufferGL*>(title.text_mesh->vertices);
    ASSERT_NE(glyphs, nullptr);
    math::Rect label(1e9f, 1e9f, -1e9f, -1e9f);
    for (int32_t i = 0; i < glyphs->GetCount(); ++i) {
        const render::DeviceVertex& corner = glyphs->DeviceVertices()[i];
        label.left = std::min(label.left, title.rect.left + corner.x);
        label.top = std::min(label.top, title.rect.top + corner.y);
        label.right = std::max(label.right, title.rect.left + corner.x);
        label.bottom = std::max(label.bottom, title.rect.top + corner.y);
    }
    EXPECT_EQ(fill.right, 190.0f);

    // The same screen on the GL device.
    ForgetDevice();
    render::Render::Instance()->SetImplementation(gl_.get());
    render::FontManager::Instance()->SetFolder("data/fonts/");
    Show(kScreen);
    gl_->BeginScene();
    ASSERT_TRUE(gl_->IsInScene());
    gl_->Clear();
    gui::RootWindow::Instance()->Draw();
    const rendertest::FramePixels frame(*gl_);

    ExpectColourFills(frame, picture, kBlue);
    ExpectColourFills(frame, button, kGreen);
    ExpectColourFills(frame, fill, kOrange);
    // The background shows past the fill's end.
    EXPECT_TRUE(Near(frame.At(static_cast<int>(fill.right), 215), kGrey));
    EXPECT_TRUE(Near(frame.At(static_cast<int>(back.right) - 1, 215), kGrey));
    EXPECT_TRUE(Near(frame.At(static_cast<int>(back.right), 215), kBlack));

    // The label's ink lies within its glyphs, and there is some.
    int inside = 0;
    int outside = 0;
    for (int y = static_cast<int>(label.top) - 10; y < static_cast<int>(label.bottom) + 10; ++y) {
        for (int x = static_cast<int>(label.left) - 10; x < static_cast<int>(label.right) + 10;
             ++x) {
            if (frame.At(x, y).r < 64) {
                continue;
            }
            const bool within = x >= label.left && x < label.right && y >= label.top &&
                                y < label.bottom;
            (within ? inside : outside) += 1;
        }
    }
    EXPECT_GT(inside, 50);
    EXPECT_EQ(outside, 0);
    EXPECT_TRUE(LinesStartingWith("Text #").empty());
    gl_->EndScene();
}

}  // namespace
}  // namespace guitest
