/*
 * Tests StraightCopyOf, which decides whether drawing a rectangle of texels is a one-for-one copy
 * of whole pixels and, when it is, gives the source texels and a destination with rows counted
 * from the bottom of a target of the given height. Accepted cases check both rectangles; rejected
 * cases need only an empty answer.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "render/straight_copy.h"

namespace {

using render::StraightCopy;
using render::StraightCopyOf;

TEST(StraightCopyTest, WholeUnscaledRectanglesCopyWithTheFirstRowOnTop) {
    struct Case {
        const char* what;
        math::Rect drawn;
        math::Rect texels;
        StraightCopy expected;
    };
    // The source equals the texels; destination x is kept and y becomes 600 minus the edge, so top
    // 50 and bottom 150 give 550 and 450.
    const Case cases[] = {
        {"the whole frame from the page's corner", {0, 0, 800, 600}, {0, 0, 800, 600},
         {0, 0, 800, 600, 0, 600, 800, 0}},
        {"a picture further in on both", {100, 50, 300, 150}, {513, 1, 713, 101},
         {513, 1, 713, 101, 100, 550, 300, 450}},
        {"the frame's last row", {10, 599, 20, 600}, {0, 0, 10, 1},
         {0, 0, 10, 1, 10, 1, 20, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 600 is the target's height in rows, used for the flip.
        const auto copy = StraightCopyOf(c.drawn, c.texels, 600);
        ASSERT_TRUE(copy.has_value());
        const StraightCopy& e = c.expected;
        EXPECT_EQ((std::array{copy->src_x0, copy->src_y0, copy->src_x1, copy->src_y1}),
                  (std::array{e.src_x0, e.src_y0, e.src_x1, e.src_y1}));
        EXPECT_EQ((std::array{copy->dst_x0, copy->dst_y0, copy->dst_x1, copy->dst_y1}),
                  (std::array{e.dst_x0, e.dst_y0, e.dst_x1, e.dst_y1}));
    }
}

// Each of these samples texels a copy would not take one for one.
TEST(StraightCopyTest, AnythingButOneTexelPerWholePixelIsNoCopy) {
    struct Case {
        const char* what;
        math::Rect drawn;
        math::Rect texels;
    };
    // Every case breaks one of the rules: whole-pixel edges, equal texel and pixel extents, both
    // rectangles running left to right and top to bottom, texels from 0, rows within 0 to 600, and
    // finite numbers.
    const Case cases[] = {
        {"half a pixel off", {0.5f, 0, 800.5f, 600}, {0, 0, 800, 600}},
        {"half a texel off", {0, 0, 800, 600}, {0, 0.5f, 800, 600.5f}},
        {"scaled up", {0, 0, 800, 600}, {0, 0, 400, 300}},
        {"scaled in one direction", {0, 0, 800, 600}, {0, 0, 800, 599}},
        {"mirrored across", {0, 0, 800, 600}, {800, 0, 0, 600}},
        {"upside down", {0, 0, 800, 600}, {0, 600, 800, 0}},
        {"drawn right to left", {800, 0, 0, 600}, {800, 0, 0, 600}},
        {"empty", {10, 10, 10, 20}, {0, 0, 0, 10}},
        {"texels before the texture", {0, 0, 10, 10}, {-1, 0, 9, 10}},
        {"rows below the target", {0, 595, 10, 605}, {0, 0, 10, 10}},
        {"rows above the target", {0, -5, 10, 5}, {0, 0, 10, 10}},
        {"not a number", {0, 0, NAN, 600}, {0, 0, NAN, 600}},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(StraightCopyOf(c.drawn, c.texels, 600).has_value()) << c.what;
    }
}

}  // namespace
