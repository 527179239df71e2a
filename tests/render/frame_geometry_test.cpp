/*
 * Tests two pieces of screen geometry. LetterboxViewport scales an 800 x 600 frame into the
 * drawable area, keeps its proportions and centres it between bars. OrthoProjection maps logical
 * coordinates, with y pointing down, onto clip space.
 */
#include <gtest/gtest.h>

#include "math/vector3.h"
#include "render/frame_viewport.h"
#include "render/ortho_projection.h"

namespace {

TEST(FrameViewportTest, ScalesTheFrameIntoTheDrawableWithCentredBars) {
    struct Case {
        int32_t drawable_width, drawable_height;
        render::Viewport expected;
    };
    // For 1280 x 720 the scale is 720 / 600 = 1.2, giving a width of 960 and leaving 320 pixels
    // split as 160 on each side; for 800 x 1000 the height stays 600 and the 400 pixels left over
    // give y = 200.
    const Case cases[] = {
        {800, 600, {0, 0, 800, 600}},     // windowed: the frame is the window
        {1024, 768, {0, 0, 1024, 768}},   // same proportions: no bars
        {1280, 720, {160, 0, 960, 720}},  // wide desktop: bars left and right
        {1920, 1080, {240, 0, 1440, 1080}},
        {800, 1000, {0, 200, 800, 600}},   // tall drawable: bars above and below
        {1366, 768, {171, 0, 1024, 768}},  // odd leftover: the extra pixel goes right
        {0, 0, {0, 0, 0, 0}},              // minimized window
    };
    for (const Case& c : cases) {
        const render::Viewport v =
            render::LetterboxViewport(c.drawable_width, c.drawable_height, 800, 600);
        EXPECT_EQ(v.x, c.expected.x) << c.drawable_width << "x" << c.drawable_height;
        EXPECT_EQ(v.y, c.expected.y) << c.drawable_width << "x" << c.drawable_height;
        EXPECT_EQ(v.width, c.expected.width) << c.drawable_width << "x" << c.drawable_height;
        EXPECT_EQ(v.height, c.expected.height) << c.drawable_width << "x" << c.drawable_height;
    }
}

TEST(FrameViewportTest, FrameWithoutSizeFillsTheDrawable) {
    // A frame of 0 x 0 gives the whole drawable area, not a scaled frame.
    const render::Viewport v = render::LetterboxViewport(1280, 720, 0, 0);
    EXPECT_EQ(v.width, 1280);
    EXPECT_EQ(v.height, 720);
}

TEST(OrthoProjectionTest, MapsTheLogicalScreenWithYDownOntoClipSpace) {
    const math::Matrix4 projection = render::OrthoProjection(800.0f, 600.0f);
    struct Case {
        math::Vector3 logical;
        math::Vector3 clip;
    };
    // Depth 0..1 maps to clip z -1..1, and logical y = 0 maps to clip y = +1, the top of clip
    // space.
    const Case cases[] = {
        {{0, 0, 0}, {-1, 1, -1}},       // top-left, nearest
        {{800, 600, 1}, {1, -1, 1}},    // bottom-right, farthest
        {{400, 300, 0.5f}, {0, 0, 0}},  // centre
    };
    for (const Case& c : cases) {
        const math::Vector3 p = projection.Transform(c.logical);
        EXPECT_FLOAT_EQ(p.x, c.clip.x);
        EXPECT_FLOAT_EQ(p.y, c.clip.y);
        EXPECT_FLOAT_EQ(p.z, c.clip.z);
    }
}

}  // namespace
