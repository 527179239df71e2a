#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "render/image_decoder.h"

namespace render {

// Zeroed texels for a picture of width x height inside a frame `border`
// texels wide, for a decoder to write the picture straight into its place.
class FramedPixels {
public:
    FramedPixels(uint32_t width, uint32_t height, int32_t border);

    // The picture's top left texel.
    uint32_t* Picture() { return image_.pixels.data() + Offset(); }
    // Texels from the start of one row to the next.
    size_t RowTexels() const { return static_cast<size_t>(image_.width); }
    // The framed picture; this is left empty.
    void MoveTo(DecodedImage* image) { *image = std::move(image_); }

private:
    size_t Offset() const;

    int32_t border_;
    DecodedImage image_;
};

}  // namespace render
