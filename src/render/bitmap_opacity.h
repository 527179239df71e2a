#pragma once

#include <cstdint>

#include "render/bitmap.h"

namespace render {

// Which texels of a bitmap bound for a texture page have alpha 255: the
// image inside its one-texel border, and that border, which a linear filter
// blends into the image's edge texels.
struct BitmapOpacity {
    bool image = false;
    bool border = false;
    // The longest run of image rows, counted from the image's first, in
    // which every image texel has alpha 255: rows first_opaque_row up to
    // end_opaque_row; none when the two are equal.
    int32_t first_opaque_row = 0;
    int32_t end_opaque_row = 0;
};

BitmapOpacity OpacityOf(const Bitmap& bitmap);

}  // namespace render
