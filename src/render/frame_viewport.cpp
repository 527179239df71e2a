/*
 * Fits a frame into the drawable at one scale for both axes and centres it.
 */
#include "render/frame_viewport.h"

#include <algorithm>
#include <cmath>

namespace render {

Viewport LetterboxViewport(int32_t drawable_width, int32_t drawable_height, int32_t frame_width,
                           int32_t frame_height) {
    if (frame_width <= 0 || frame_height <= 0) {
        return {0, 0, drawable_width, drawable_height};
    }
    // The smaller ratio is the one that fits both sides. Drawable 1920x1200 with frame 800x600
    // gives scale 2 and a 1600x1200 viewport at x 160, y 0.
    const double scale = std::min(static_cast<double>(drawable_width) / frame_width,
                                  static_cast<double>(drawable_height) / frame_height);
    // Rounding can overshoot by a pixel; the frame must never leave the drawable.
    const auto width =
        std::min(drawable_width, static_cast<int32_t>(std::lround(frame_width * scale)));
    const auto height =
        std::min(drawable_height, static_cast<int32_t>(std::lround(frame_height * scale)));
    // Odd leftovers round down, so the extra pixel goes to the right or top bar.
    return {(drawable_width - width) / 2, (drawable_height - height) / 2, width, height};
}

}  // namespace render
