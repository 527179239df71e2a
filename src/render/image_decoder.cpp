#include "render/image_decoder.h"

#include <cstring>

#include "core/log.h"

// Only the two formats the game ships; every other decoder stays out.
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace render {

namespace {

bool HasBytesAt(const std::vector<uint8_t>& bytes, size_t offset, const char* expected,
                size_t count) {
    return bytes.size() >= offset + count &&
           std::memcmp(bytes.data() + offset, expected, count) == 0;
}

}  // namespace

bool IsPngOrJpeg(const std::vector<uint8_t>& bytes) {
    static const char kPng[] = {'\x89', 'P', 'N', 'G'};
    static const char kJfif[] = {'J', 'F', 'I', 'F', '\0'};
    return HasBytesAt(bytes, 0, kPng, sizeof(kPng)) || HasBytesAt(bytes, 6, kJfif, sizeof(kJfif));
}

bool ReadImageSize(const std::vector<uint8_t>& bytes, int32_t* width, int32_t* height) {
    int channels = 0;
    return stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), width, height,
                                 &channels) != 0;
}

bool ImageFits(const std::vector<uint8_t>& bytes, int32_t max_side, const std::string& name) {
    int32_t width = 0;
    int32_t height = 0;
    if (!ReadImageSize(bytes, &width, &height) || (width <= max_side && height <= max_side)) {
        return true;
    }
    core::Log::Instance()->Printf(
        "Image %s is %d x %d texels, more than the %d x %d that fit; not loaded", name.c_str(),
        width, height, max_side, max_side);
    return false;
}

bool DecodeImage(const std::vector<uint8_t>& bytes, DecodedImage* image, std::string* error) {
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
        image->pixels[i] = static_cast<uint32_t>(texel[3]) << 24 |
                           static_cast<uint32_t>(texel[0]) << 16 |
                           static_cast<uint32_t>(texel[1]) << 8 | texel[2];
    }
    stbi_image_free(rgba);
    return true;
}

}  // namespace render
