/*
 * Decodes PNG or JPEG bytes held in memory with stb_image, always asking for four channels. Each
 * RGBA texel is then repacked into one 32-bit word holding alpha, red, green and blue from the top
 * byte down. When decoding fails, stb's reason goes to `error`.
 */
#include "harness/stb_decode.h"

#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace benchsupport {

bool StbDecodeImage(const std::vector<uint8_t>& bytes, render::DecodedImage* image,
                    std::string* error) {
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* rgba = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width,
                                          &height, &channels, 4);
    if (rgba == nullptr) {
        *error = stbi_failure_reason();
        return false;
    }
    image->width = width;
    image->height = height;
    image->pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (size_t i = 0; i < image->pixels.size(); ++i) {
        const stbi_uc* texel = rgba + i * 4;
        // RGBA bytes 10, 20, 30, 255 become 0xFF0A141E.
        image->pixels[i] = static_cast<uint32_t>(texel[3]) << 24 |
                           static_cast<uint32_t>(texel[0]) << 16 |
                           static_cast<uint32_t>(texel[1]) << 8 | texel[2];
    }
    // The decoder's buffer is freed only after every texel has been copied out of it.
    stbi_image_free(rgba);
    return true;
}

}  // namespace benchsupport
