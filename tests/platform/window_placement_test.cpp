/*
 * Checks the window arithmetic for an 800 x 600 client area. PlaceWindow says whether that area
 * plus its frame fits the desktop, and centres the decorated window. FitLetterbox scales the 800 x
 * 600 logical frame into a window, keeping its 4:3 shape and leaving bars on the spare side, and
 * maps points between window and logical coordinates in both directions.
 */
#include "platform/window_placement.h"

#include <gtest/gtest.h>

namespace {

using platform::FrameSize;

TEST(WindowPlacementTest, DecoratedWindowMustFitTheDesktop) {
    // With this frame the outer window is 806 x 629; the cases test that exact size and one pixel
    // short in each direction.
    const FrameSize frame{3, 26, 3};
    struct Case {
        int32_t desktop_width;
        int32_t desktop_height;
        bool allowed;
    };
    const Case cases[] = {
        {800, 600, false},  // the frame does not fit around the client area
        {806, 629, true},   // exact fit
        {805, 629, false}, {806, 628, false}, {1920, 1080, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.desktop_width << "x" << c.desktop_height);
        EXPECT_EQ(platform::PlaceWindow(800, 600, frame, c.desktop_width, c.desktop_height)
                      .windowed_allowed,
                  c.allowed);
    }
}

TEST(WindowPlacementTest, CentresTheDecoratedWindow) {
    const platform::WindowPlacement placement =
        platform::PlaceWindow(800, 600, FrameSize{3, 26, 3}, 1025, 768);
    // Outer 806 x 629: left (1025 - 806) / 2 = 109, top (768 - 629) / 2 = 69.
    EXPECT_EQ(placement.x, 109 + 3);
    // Both coordinates place the client area: the centred outer corner moved by the frame's 3 at
    // the side and 26 on top.
    EXPECT_EQ(placement.y, 69 + 26);
}

TEST(WindowPlacementTest, LetterboxKeepsTheFrameProportions) {
    // The height limits the scale here: 1080 / 600 = 1.8, giving a width of 1440, centred at (1920
    // - 1440) / 2 = 240.
    const platform::Letterbox wide = platform::FitLetterbox(800, 600, 1920, 1080);
    EXPECT_EQ(wide.x, 240);
    EXPECT_EQ(wide.y, 0);
    EXPECT_EQ(wide.width, 1440);
    EXPECT_EQ(wide.height, 1080);

    // Here the width limits the scale, at 1, which leaves (1000 - 600) / 2 = 200 above the frame.
    const platform::Letterbox tall = platform::FitLetterbox(800, 600, 800, 1000);
    EXPECT_EQ(tall.x, 0);
    EXPECT_EQ(tall.y, 200);
    EXPECT_EQ(tall.height, 600);
}

TEST(WindowPlacementTest, MapsWindowPointsToTheLogicalFrameAndBack) {
    const platform::Letterbox box = platform::FitLetterbox(800, 600, 1920, 1080);
    struct Case {
        int32_t window_x, window_y, logical_x, logical_y;
    };
    // 1679 maps to (1679 - 240) / 1.8 ≈ 799.4, giving 799, and 239 maps to about -0.56, giving -1,
    // so results round down rather than toward zero.
    const Case cases[] = {
        {240, 0, 0, 0},
        {1679, 1079, 799, 599},
        {1680, 540, 800, 300},  // first pixel right of the frame
        {239, 540, -1, 300},    // on the left bar: outside, not clamped to 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window_x << "," << c.window_y);
        int32_t x = 0;
        int32_t y = 0;
        box.WindowToLogical(c.window_x, c.window_y, 800, 600, &x, &y);
        EXPECT_EQ(x, c.logical_x);
        EXPECT_EQ(y, c.logical_y);
    }
    int32_t window_x = 0;
    int32_t window_y = 0;
    // The reverse map: 400 * 1.8 + 240 = 960 and 300 * 1.8 = 540, the window's centre.
    box.LogicalToWindow(400, 300, 800, 600, &window_x, &window_y);
    EXPECT_EQ(window_x, 960);
    EXPECT_EQ(window_y, 540);
}

}  // namespace
