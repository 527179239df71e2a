#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "gui/dmesh.h"
#include "gui/root_window.h"
#include "render/frame_pixels.h"
#include "render/gl_test_device.h"
#include "render/grid_mesh.h"
#include "render/image_bytes.h"
#include "render/index_buffer_gl.h"
#include "render/itexture.h"
#include "render/render.h"
#include "render/render_gl.h"
#include "render/texture_manager.h"
#include "support/xvfb_display.h"
#include "widget_fixture.h"

// Deformable meshes whose pictures are regions of one texture page, drawn
// by the GL device of a private X server: each shows its own picture over
// its whole window and nothing of the page around it.
namespace guitest {
namespace {

using rendertest::Near;
using rendertest::Pixel;

const Pixel kRed{0xE0, 0x20, 0x20};
const Pixel kBlue{0x20, 0x40, 0xC0};
const Pixel kBlack{0, 0, 0};

class DMeshPixelsTest : public WidgetTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(display_.IsRunning()) << display_.Error();
        ASSERT_TRUE(rendertest::StartGlDevice(gl_));
        dir_.Write("gfx/red.png",
                   rendertest::PngBytes(16, 16, std::vector<uint32_t>(256, 0xFFE02020)));
        dir_.Write("gfx/blue.png",
                   rendertest::PngBytes(16, 16, std::vector<uint32_t>(256, 0xFF2040C0)));
        render::Render::Instance()->SetImplementation(gl_.get());
        gui::DMesh::Register();
    }

    void TearDown() override {
        gui::RootWindow::Destroy();
        render::TextureManager::Destroy();
        render::Render::Instance()->SetImplementation(&device_);
        rendertest::StopGlDevice(gl_);
    }

    // A picture's own pixels: its colour, or at its edges its colour faded
    // into the transparent border a page keeps around every picture.
    static bool OwnPixel(const Pixel& p, const Pixel& colour) {
        const int strongest = std::max({colour.r, colour.g, colour.b});
        const int reached = std::max({p.r, p.g, p.b});
        for (const auto& [got, want] :
             {std::pair{p.r, colour.r}, {p.g, colour.g}, {p.b, colour.b}}) {
            if (std::abs(got * strongest - want * reached) > 4 * strongest) {
                return false;
            }
        }
        return true;
    }

    // The rectangle shows the picture whole: its own pixels everywhere,
    // its colour itself a texel in from the edges.
    static void ExpectPicture(const rendertest::FramePixels& frame, const math::Rect& r,
                              const Pixel& colour) {
        int foreign = 0;
        int faded = 0;
        for (int y = static_cast<int>(r.top); y < static_cast<int>(r.bottom); ++y) {
            for (int x = static_cast<int>(r.left); x < static_cast<int>(r.right); ++x) {
                const Pixel p = frame.At(x, y);
                const bool inner =
                    x >= r.left + 8 && x < r.right - 8 && y >= r.top + 8 && y < r.bottom - 8;
                foreign += OwnPixel(p, colour) ? 0 : 1;
                faded += inner && !Near(p, colour) ? 1 : 0;
            }
        }
        EXPECT_EQ(foreign, 0);
        EXPECT_EQ(faded, 0);
    }

    testsupport::XvfbDisplay display_;
    std::unique_ptr<render::RenderGL> gl_;
};

TEST_F(DMeshPixelsTest, AMeshOnAPageRegionShowsItsPictureOnly) {
    // Still meshes (no amplitude): one of 8 x 4 cells, one of 256 x 256,
    // whose indices need 32 bits.
    Show(
        "<gui><dmesh id='small' x='100' y='100' w='200' h='100' texture='gfx/blue.png' "
        "mesh_w='8' mesh_h='4' param2='0'/>"
        "<dmesh id='fine' x='400' y='300' w='200' h='150' texture='gfx/red.png' "
        "mesh_w='256' mesh_h='256' param2='0'/></gui>");
    // Both pictures are regions of one page, not whole textures.
    const core::ptr<render::ITexture> blue =
        render::TextureManager::Instance()->Get("gfx/blue.png");
    const math::Rect region = blue->MapUVRect(math::Rect::Unit);
    EXPECT_LT(region.Width(), 0.5f);
    auto* fine_indices =
        dynamic_cast<render::IndexBufferGL*>(Find<gui::DMesh>("fine").mesh->GetIndexBuffer());
    ASSERT_NE(fine_indices, nullptr);
    EXPECT_EQ(fine_indices->GetIndexSize(), 4);

    Frame();
    gl_->BeginScene();
    ASSERT_TRUE(gl_->IsInScene());
    gl_->Clear();
    gui::RootWindow::Instance()->Draw();
    const rendertest::FramePixels frame(*gl_);
    gl_->EndScene();

    ExpectPicture(frame, math::Rect(100, 100, 300, 200), kBlue);
    ExpectPicture(frame, math::Rect(400, 300, 600, 450), kRed);
    // Nothing around them.
    for (const auto& [x, y] : {std::pair{99, 150},
                               {300, 150},
                               {200, 99},
                               {200, 200},
                               {399, 375},
                               {600, 375},
                               {500, 450}}) {
        EXPECT_TRUE(Near(frame.At(x, y), kBlack)) << x << ", " << y;
    }
}

}  // namespace
}  // namespace guitest
