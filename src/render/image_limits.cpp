/*
 * Rejects any side of 0 or above 16384 texels, naming the size in error, so decoders refuse a bad
 * header before they allocate.
 */
#include "render/image_limits.h"

namespace render {

namespace {

constexpr uint32_t kLargestSide = 16384;

}  // namespace

bool IsDecodableSize(uint32_t width, uint32_t height, std::string* error) {
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) {
        *error = "image size " + std::to_string(width) + " x " + std::to_string(height) +
                 " out of range";
        return false;
    }
    return true;
}

}  // namespace render
