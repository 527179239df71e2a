#include "render/bitmap_opacity.h"

#include <gtest/gtest.h>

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
        render::Bitmap bitmap(5, 4);  // a 3 x 2 image in its border
        bitmap.Fill(math::Color(0.2f, 0.4f, 0.6f, 1.0f));
        if (c.x >= 0) {
            bitmap.SetPixel(c.x, c.y, 0xfe336699u);
        }
        const render::BitmapOpacity opacity = render::OpacityOf(bitmap);
        EXPECT_EQ(opacity.image, c.image) << c.what;
        EXPECT_EQ(opacity.border, c.border) << c.what;
    }
}

TEST(BitmapOpacityTest, ABitmapWithoutAnImageIsNotOpaque) {
    for (const render::Bitmap& bitmap : {render::Bitmap(), render::Bitmap(2, 2)}) {
        const render::BitmapOpacity opacity = render::OpacityOf(bitmap);
        EXPECT_FALSE(opacity.image);
        EXPECT_FALSE(opacity.border);
    }
}

}  // namespace
