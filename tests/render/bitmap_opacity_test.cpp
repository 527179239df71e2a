/*
 * Tests render::OpacityOf, which looks at a bitmap as an image inside a one-texel border. It
 * reports whether the image and the border are opaque, and the longest run of opaque image rows as
 * first_opaque_row up to end_opaque_row. Each case fills a fresh bitmap opaque and then makes
 * single texels transparent.
 */
#include "render/bitmap_opacity.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(BitmapOpacityTest, ImageAndBorderAreToldApart) {
    struct Case {
        const char* what;
        int x, y;  // the one texel made half transparent; -1: none
        bool image, border;
    };
    const Case cases[] = {
        {"all opaque", -1, -1, true, true},
        {"an image texel", 2, 1, false, true},
        {"the image's last texel", 3, 2, false, true},
        {"a border corner", 0, 0, true, false},
        {"the border's right column", 4, 2, true, false},
        {"the border's bottom row", 2, 3, true, false},
    };
    for (const Case& c : cases) {
        // The border is columns 0 and 4 and rows 0 and 3. The image texels are x 1 to 3 and y 1 to
        // 2, so (3, 2) is the image's last texel and (4, 2) is in the border.
        render::Bitmap bitmap(5, 4);  // a 3 x 2 image in its border
        bitmap.Fill(math::Color(0.2f, 0.4f, 0.6f, 1.0f));
        if (c.x >= 0) {
            // An alpha of 0xFE, one short of full, already counts as not opaque.
            bitmap.SetPixel(c.x, c.y, 0xfe336699u);
        }
        const render::BitmapOpacity opacity = render::OpacityOf(bitmap);
        EXPECT_EQ(opacity.image, c.image) << c.what;
        EXPECT_EQ(opacity.border, c.border) << c.what;
    }
}

TEST(BitmapOpacityTest, TheLongestRunOfOpaqueImageRowsIsFound) {
    struct Case {
        const char* what;
        std::vector<int> clear_rows;  // image rows given one clear texel
        int32_t first, end;
    };
    const Case cases[] = {
        {"all opaque", {}, 0, 6},
        {"rounded top and bottom", {0, 5}, 1, 5},
        {"the longer run below a clear row", {1}, 2, 6},
        {"the first of two equal runs", {2, 5}, 0, 2},
        {"the longer run above", {4}, 0, 4},
        {"none", {0, 1, 2, 3, 4, 5}, 0, 0},
    };
    for (const Case& c : cases) {
        // Image row r is bitmap row r + 1, and end_opaque_row is one past the run. For example,
        // clear rows 2 and 5 leave runs 0 to 1 and 3 to 4, both two rows long; the first wins,
        // giving 0 and 2.
        render::Bitmap bitmap(5, 8);  // a 3 x 6 image in its border
        bitmap.Fill(math::Color(0.2f, 0.4f, 0.6f, 1.0f));
        // The border stays out of it.
        bitmap.SetPixel(0, 3, 0x00336699u);
        // Column 3 lies inside the image, which spans x 1 to 3.
        for (int row : c.clear_rows) {
            bitmap.SetPixel(3, row + 1, 0x00336699u);
        }
        const render::BitmapOpacity opacity = render::OpacityOf(bitmap);
        EXPECT_EQ(opacity.first_opaque_row, c.first) << c.what;
        EXPECT_EQ(opacity.end_opaque_row, c.end) << c.what;
    }
}

TEST(BitmapOpacityTest, ABitmapWithoutAnImageIsNotOpaque) {
    // A default bitmap has no texels, and a 2 x 2 one is nothing but border, so neither has an
    // image to call opaque.
    for (const render::Bitmap& bitmap : {render::Bitmap(), render::Bitmap(2, 2)}) {
        const render::BitmapOpacity opacity = render::OpacityOf(bitmap);
        EXPECT_FALSE(opacity.image);
        EXPECT_FALSE(opacity.border);
    }
}

}  // namespace
