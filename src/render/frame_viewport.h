#pragma once

#include <cstdint>

namespace render {

// A pixel rectangle of the drawable, measured from its bottom-left corner as
// the graphics library counts.
struct Viewport {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// The largest rectangle of the frame's proportions centred in the drawable;
// the rest of the drawable stays as black bars. A frame without size fills
// the whole drawable.
Viewport LetterboxViewport(int32_t drawable_width, int32_t drawable_height, int32_t frame_width,
                           int32_t frame_height);

}  // namespace render
