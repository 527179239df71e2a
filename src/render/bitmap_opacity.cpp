/*
 * Finds, in a single pass over the rows, which texels of a bordered bitmap are opaque. The first
 * and last rows and columns form the border, and everything inside them is the image. Alpha is
 * tracked by ANDing whole texels together, each row separately and across all rows. The same pass
 * records the longest run of fully opaque image rows.
 */
#include "render/bitmap_opacity.h"

#include <cstdint>

namespace render {

BitmapOpacity OpacityOf(const Bitmap& bitmap) {
    const int32_t width = bitmap.GetWidth();
    const int32_t height = bitmap.GetHeight();
    // At least 3x3 is needed so that one image texel lies inside the border; smaller or unloaded
    // bitmaps report nothing opaque.
    if (!bitmap.IsLoaded() || width < 3 || height < 3) {
        return {};
    }
    // The top byte is alpha in A8R8G8B8, so the mask keeps alpha only.
    constexpr uint32_t kOpaque = 0xff000000u;
    const uint32_t* texels = bitmap.GetPixels().data();
    // Every texel's alpha ANDed together: 255 only when all of them are opaque.
    uint32_t image = kOpaque;
    uint32_t border = kOpaque;
    BitmapOpacity opacity;
    int32_t run_start = 0;  // image row where the current run of opaque rows began
    for (int32_t y = 0; y < height; ++y) {
        const uint32_t* row = texels + static_cast<size_t>(y) * static_cast<size_t>(width);
        if (y == 0 || y == height - 1) {
            for (int32_t x = 0; x < width; ++x) {
                border &= row[x];
            }
            continue;
        }
        // For inner rows, only the first and last texels belong to the border.
        border &= row[0] & row[width - 1];
        uint32_t row_alpha = kOpaque;
        for (int32_t x = 1; x < width - 1; ++x) {
            row_alpha &= row[x];
        }
        image &= row_alpha;
        // Image rows count from the first inner row: y = 1 is image row 0.
        const int32_t image_row = y - 1;
        // A row that is not opaque ends the run, and the next run can start only after it.
        if ((row_alpha & kOpaque) != kOpaque) {
            run_start = image_row + 1;
        } else if (image_row + 1 - run_start >
                   opacity.end_opaque_row - opacity.first_opaque_row) {
            opacity.first_opaque_row = run_start;
            opacity.end_opaque_row = image_row + 1;
        }
    }
    opacity.image = (image & kOpaque) == kOpaque;
    opacity.border = (border & kOpaque) == kOpaque;
    return opacity;
}

}  // namespace render
