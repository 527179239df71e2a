#pragma once

#include "render/bitmap.h"

namespace render {

// Which texels of a bitmap bound for a texture page have alpha 255: the
// image inside its one-texel border, and that border, which a linear filter
// blends into the image's edge texels.
struct BitmapOpacity {
    bool image = false;
    bool border = false;
};

BitmapOpacity OpacityOf(const Bitmap& bitmap);

}  // namespace render
