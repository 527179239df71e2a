/*
 * Encodes test pictures in memory with stb_image_write. Texels given as A8R8G8B8 words are
 * reordered to RGBA bytes, and stb's output is appended to a string through a callback.
 * PngDeclaring writes a 1 x 1 PNG and then overwrites the width and height in its header.
 */
#include "image_bytes.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace rendertest {

namespace {

// For example, 0x80405060 becomes the bytes 40 50 60 80: red, green and blue from the lower bytes,
// then alpha from the top byte.
std::vector<uint8_t> ToRgba(const std::vector<uint32_t>& texels) {
    std::vector<uint8_t> rgba;
    for (uint32_t argb : texels) {
        rgba.push_back(static_cast<uint8_t>(argb >> 16));
        rgba.push_back(static_cast<uint8_t>(argb >> 8));
        rgba.push_back(static_cast<uint8_t>(argb));
        rgba.push_back(static_cast<uint8_t>(argb >> 24));
    }
    return rgba;
}

// stb calls this with each piece of output, and `context` is the std::string being filled.
void Append(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<size_t>(size));
}

}  // namespace

std::string PngBytes(int width, int height, const std::vector<uint32_t>& texels) {
    std::string bytes;
    // The row stride is width * 4: four bytes per texel and no padding.
    stbi_write_png_to_func(&Append, &bytes, width, height, 4, ToRgba(texels).data(), width * 4);
    return bytes;
}

std::string JpegBytes(int width, int height, const std::vector<uint32_t>& texels) {
    std::string bytes;
    // 100 is stb's highest JPEG quality; the result is still lossy.
    stbi_write_jpg_to_func(&Append, &bytes, width, height, 4, ToRgba(texels).data(), 100);
    return bytes;
}

std::string PngDeclaring(uint32_t width, uint32_t height) {
    std::string bytes = PngBytes(1, 1, {0xFF000000u});
    const uint32_t sides[] = {width, height};
    for (size_t side = 0; side < 2; ++side) {  // IHDR's width, then its height, big-endian
        for (size_t i = 0; i < 4; ++i) {
            // The width sits at byte 16, after the 8-byte signature, the 4-byte chunk length and
            // the 4-byte "IHDR" type, and the height follows at 20; i = 0 writes the top byte
            // (shift 24).
            bytes[16 + 4 * side + i] = static_cast<char>(sides[side] >> (24 - 8 * i));
        }
    }
    return bytes;
}

}  // namespace rendertest
