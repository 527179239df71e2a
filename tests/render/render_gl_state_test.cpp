/*
 * Each test builds a fresh RenderGL and never calls Init, so every check reads stored state back
 * through the device's own getters. The log capture shows which calls stay silent and which report
 * a failure. The clip checks rely on SetClipRect passing the rectangle through the world matrix
 * current at the time of the call. PopClip restores the stored rectangle as it was, with no
 * further transform.
 */
#include <gtest/gtest.h>

#include "math/matrix4.h"
#include "math/rect.h"
#include "render/render_gl.h"
#include "support/log_capture.h"
#include "support/rect_edges.h"

// The device's own bookkeeping, which needs no window: without a context the
// state is kept and nothing reaches the graphics library.
namespace {

using render::RenderGL;

using testsupport::ExpectRect;

// With no context, BeginScene leaves IsInScene false, and the empty log shows that none of these
// calls reports anything.
TEST(RenderGLStateTest, WithoutDeviceFramesAndResetsDoNothing) {
    testsupport::LogCapture log;
    RenderGL device;
    device.BeginScene();
    EXPECT_FALSE(device.IsInScene());
    device.Clear();
    device.EndScene();
    device.ResetDevice();
    device.ForceReset();
    EXPECT_TRUE(log.Lines().empty());
}

TEST(RenderGLStateTest, InitFailsWithoutTheVideoSystem) {
    testsupport::LogCapture log;
    RenderGL device;
    // Init asks for an 800 x 600, 32-bit, windowed mode; with no video system it returns false and
    // logs exactly one line.
    EXPECT_FALSE(device.Init(800, 600, 32, false));
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Can't create GL interface"});
}

TEST(RenderGLStateTest, SetOrthoResetsMatricesAndClipsToTheScreen) {
    RenderGL device;
    device.SetWorld(math::Matrix4::Translation(5, 5, 0));
    device.SetView(math::Matrix4::Scaling(2, 2, 1));
    device.SetOrtho(800.0f, 600.0f);
    EXPECT_EQ(device.GetWorld(), math::Matrix4::Identity);
    EXPECT_EQ(device.GetView(), math::Matrix4::Identity);
    ExpectRect(device.GetClipRect(), 0, 0, 800, 600);
}

TEST(RenderGLStateTest, ClipRectangleLivesAfterTheWorldMatrix) {
    RenderGL device;
    device.SetWorld(math::Matrix4::Translation(100, 0, 0));
    // The translation moves only x: the corners (10, 10) and (50, 50) become (110, 10) and (150,
    // 50).
    device.SetClipRect(math::Rect(10, 10, 50, 50));
    ExpectRect(device.GetClipRect(), 110, 10, 150, 50);

    device.SetWorld(math::Matrix4::Scaling(-1, 1, 1));  // mirrored: edges stay ordered
    device.SetClipRect(math::Rect(10, 10, 50, 50));
    // The mirror sends x = 10 to -10 and x = 50 to -50; the edges are then swapped so that left
    // stays below right.
    ExpectRect(device.GetClipRect(), -50, 10, -10, 50);
}

TEST(RenderGLStateTest, ClipStackRestoresAsStoredAndIgnoresAnEmptyPop) {
    RenderGL device;
    device.SetClipRect(math::Rect(0, 0, 10, 10));
    // A pop with nothing pushed leaves the current rectangle unchanged.
    device.PopClip();
    ExpectRect(device.GetClipRect(), 0, 0, 10, 10);

    device.PushClip();
    device.SetWorld(math::Matrix4::Translation(7, 0, 0));
    device.SetClipRect(math::Rect(1, 1, 2, 2));
    device.DisableClip();
    // The world now moves points by 7, yet the pop gives back (0, 0, 10, 10) and not (7, 0, 17,
    // 10).
    device.PopClip();  // not transformed again
    ExpectRect(device.GetClipRect(), 0, 0, 10, 10);
}

TEST(RenderGLStateTest, MatrixStacksComposeAndIgnoreAnEmptyPop) {
    RenderGL device;
    const math::Matrix4 move = math::Matrix4::Translation(3, 4, 0);
    const math::Matrix4 grow = math::Matrix4::Scaling(2, 2, 1);
    // Pops on the empty world and view stacks are ignored, so the world stays identity.
    device.PopWorld();
    device.PopView();
    EXPECT_EQ(device.GetWorld(), math::Matrix4::Identity);

    device.SetWorld(move);
    device.PushWorld();
    // For example, the point (1, 1) is first scaled to (2, 2) and then moved to (5, 6).
    device.MultiplyWorld(grow);
    EXPECT_EQ(device.GetWorld(), move * grow);  // the new matrix acts on points first
    device.PopWorld();
    EXPECT_EQ(device.GetWorld(), move);

    device.SetView(grow);
    device.PushView();
    device.MultiplyView(move);
    // The view composes in the same order, so a point is moved first and then scaled.
    EXPECT_EQ(device.GetView(), grow * move);
    device.PopView();
    EXPECT_EQ(device.GetView(), grow);
}

TEST(RenderGLStateTest, ModesAreRememberedEvenOutsideTheNamedOnes) {
    RenderGL device;
    // A value cast from an integer outside the named modes is stored and read back unchanged.
    device.SetBlendMode(static_cast<render::BlendMode>(9));
    device.SetFiltering(render::FilterMode::Anisotropic);
    EXPECT_EQ(static_cast<int32_t>(device.GetBlendMode()), 9);
    EXPECT_EQ(device.GetFiltering(), render::FilterMode::Anisotropic);
}

}  // namespace
