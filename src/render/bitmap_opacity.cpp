#include "render/bitmap_opacity.h"

#include <cstdint>

namespace render {

BitmapOpacity OpacityOf(const Bitmap& bitmap) {
    const int32_t width = bitmap.GetWidth();
    const int32_t height = bitmap.GetHeight();
    if (!bitmap.IsLoaded() || width < 3 || height < 3) {
        return {};
    }
    constexpr uint32_t kOpaque = 0xff000000u;
    const uint32_t* texels = bitmap.GetPixels().data();
    // Every texel's alpha ANDed together: 255 only when all of them are opaque.
    uint32_t image = kOpaque;
    uint32_t border = kOpaque;
    for (int32_t y = 0; y < height; ++y) {
        const uint32_t* row = texels + static_cast<size_t>(y) * static_cast<size_t>(width);
        if (y == 0 || y == height - 1) {
            for (int32_t x = 0; x < width; ++x) {
                border &= row[x];
            }
            continue;
        }
        border &= row[0] & row[width - 1];
        for (int32_t x = 1; x < width - 1; ++x) {
            image &= row[x];
        }
    }
    return {(image & kOpaque) == kOpaque, (border & kOpaque) == kOpaque};
}

}  // namespace render
