/*
 * Tests that FingerprintOf tells pictures apart by texels, their order and the bitmap's shape.
 * Picture builds a Bitmap of a given size and replaces its pixels with the listed texels.
 */
#include "render/picture_fingerprint.h"

#include <gtest/gtest.h>

#include <vector>

#include "render/bitmap.h"

namespace {

render::Bitmap Picture(int width, int height, const std::vector<uint32_t>& texels) {
    render::Bitmap bitmap(width, height);
    // The caller must pass width x height texels; six fill both the 3 x 2 and the 2 x 3 picture.
    bitmap.GetPixels() = texels;
    return bitmap;
}

TEST(PictureFingerprintTest, OnlyTheSamePictureGivesTheSamePrint) {
    const std::vector<uint32_t> six = {0xFF102030u, 0x80405060u, 0u, 0xFFFFFFFFu, 7u, 0x01000000u};
    const render::Bitmap picture = Picture(3, 2, six);
    EXPECT_EQ(render::FingerprintOf(picture), render::FingerprintOf(Picture(3, 2, six)));

    std::vector<uint32_t> one_bit = six;
    one_bit[4] ^= 1u;
    std::vector<uint32_t> swapped = six;
    std::swap(swapped[0], swapped[1]);
    struct Case {
        const char* name;
        render::Bitmap other;
    };
    // Each case differs from the 3 x 2 picture in only one way: a bit, the order of two texels,
    // the shape, or the content.
    const Case cases[] = {
        {"one bit of one texel", Picture(3, 2, one_bit)},
        {"two texels swapped", Picture(3, 2, swapped)},
        {"the same texels in another shape", Picture(2, 3, six)},
        {"transparent, of the same size", render::Bitmap(3, 2)},
        {"transparent, of another size", render::Bitmap(2, 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NE(render::FingerprintOf(picture), render::FingerprintOf(c.other));
    }
    // Two all-transparent bitmaps with the same texel count differ only in shape, and the prints
    // must still differ.
    EXPECT_NE(render::FingerprintOf(render::Bitmap(2, 3)),
              render::FingerprintOf(render::Bitmap(3, 2)));
}

}  // namespace
