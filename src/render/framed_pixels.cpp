/*
 * Zeroed texels with a border around the picture.
 */
#include "render/framed_pixels.h"

namespace render {

FramedPixels::FramedPixels(uint32_t width, uint32_t height, int32_t border) : border_(border) {
    image_.width = static_cast<int32_t>(width) + 2 * border;
    image_.height = static_cast<int32_t>(height) + 2 * border;
    image_.pixels.assign(static_cast<size_t>(image_.width) * static_cast<size_t>(image_.height), 0);
}

size_t FramedPixels::Offset() const {
    // Skips border rows, then border texels: border 2, picture 4 wide gives offset 2*8+2 = 18.
    return static_cast<size_t>(border_) * RowTexels() + static_cast<size_t>(border_);
}

}  // namespace render
