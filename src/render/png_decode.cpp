#include "render/png_decode.h"

#include <png.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <iterator>

#include "render/framed_pixels.h"
#include "render/image_limits.h"

namespace render {

namespace {

// libpng's simplified reader; it reports failures in its message and never
// jumps out of our code.
struct PngReader {
    PngReader() { image.version = PNG_IMAGE_VERSION; }
    ~PngReader() { png_image_free(&image); }
    bool Begin(const std::vector<uint8_t>& bytes) {
        return png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) != 0;
    }
    png_image image{};
};

}  // namespace

bool ReadPngSize(const std::vector<uint8_t>& bytes, int32_t* width, int32_t* height) {
    // The first chunk, IHDR, starts with the two sides, big-endian; its
    // checksum is the decoder's business.
    static const uint8_t kHeader[] = {'I', 'H', 'D', 'R'};
    if (bytes.size() < 24 || !std::equal(std::begin(kHeader), std::end(kHeader), &bytes[12])) {
        return false;
    }
    const auto side = [&](size_t at) {
        return static_cast<uint32_t>(bytes[at]) << 24 | static_cast<uint32_t>(bytes[at + 1]) << 16 |
               static_cast<uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
    };
    // A side beyond int32_t is as much too large as any.
    *width = static_cast<int32_t>(std::min<uint32_t>(side(16), INT32_MAX));
    *height = static_cast<int32_t>(std::min<uint32_t>(side(20), INT32_MAX));
    return true;
}

bool DecodePng(const std::vector<uint8_t>& bytes, int32_t border, DecodedImage* image,
               std::string* error) {
    PngReader reader;
    if (!reader.Begin(bytes)) {
        *error = reader.image.message;
        return false;
    }
    if (!IsDecodableSize(reader.image.width, reader.image.height, error)) {
        return false;
    }
    // Blue, green, red, alpha bytes are one little-endian A8R8G8B8 texel.
    reader.image.format = PNG_FORMAT_BGRA;
    FramedPixels pixels(reader.image.width, reader.image.height, border);
    // The stride counts components: four bytes to a texel.
    const auto row_stride = static_cast<png_int_32>(pixels.RowTexels() * 4);
    if (png_image_finish_read(&reader.image, nullptr, pixels.Picture(), row_stride, nullptr) == 0) {
        *error = reader.image.message;
        return false;
    }
    pixels.MoveTo(image);
    return true;
}

}  // namespace render
