/*
 * Sorts image bytes into PNG or JPEG by their leading bytes and routes size reads and decodes to
 * the matching decoder; anything that is not PNG goes down the JPEG path, whether or not it
 * carries the JFIF marker. ImageFits reads only the header, so callers can refuse oversized images
 * before DecodeImage or DecodeImageFramed allocates texels.
 */
#include "render/image_decoder.h"

#include <cstring>

#include "core/file_work.h"
#include "core/log.h"
#include "render/jpeg_decode.h"
#include "render/png_decode.h"

namespace render {

namespace {

bool HasBytesAt(const std::vector<uint8_t>& bytes, size_t offset, const char* expected,
                size_t count) {
    // The length test comes first, so data shorter than offset + count is rejected before memcmp
    // reads past its end.
    return bytes.size() >= offset + count &&
           std::memcmp(bytes.data() + offset, expected, count) == 0;
}

bool IsPng(const std::vector<uint8_t>& bytes) {
    static const char kPng[] = {'\x89', 'P', 'N', 'G'};
    return HasBytesAt(bytes, 0, kPng, sizeof(kPng));
}

}  // namespace

bool IsPngOrJpeg(const std::vector<uint8_t>& bytes) {
    static const char kJfif[] = {'J', 'F', 'I', 'F', '\0'};
    return IsPng(bytes) || HasBytesAt(bytes, 6, kJfif, sizeof(kJfif));
}

bool ReadImageSize(const std::vector<uint8_t>& bytes, int32_t* width, int32_t* height) {
    return IsPng(bytes) ? ReadPngSize(bytes, width, height) : ReadJpegSize(bytes, width, height);
}

bool ImageFits(const std::vector<uint8_t>& bytes, int32_t max_side, const std::string& name) {
    int32_t width = 0;
    int32_t height = 0;
    // With max_side 2048, a 4096 x 1024 image fails on its width and is logged; an unreadable
    // header returns true.
    if (!ReadImageSize(bytes, &width, &height) || (width <= max_side && height <= max_side)) {
        return true;
    }
    core::Log::Instance()->Printf(
        "Image %s is %d x %d texels, more than the %d x %d that fit; not loaded", name.c_str(),
        width, height, max_side, max_side);
    return false;
}

bool DecodeImage(const std::vector<uint8_t>& bytes, DecodedImage* image, std::string* error) {
    return DecodeImageFramed(bytes, 0, image, error);
}

bool DecodeImageFramed(const std::vector<uint8_t>& bytes, int32_t border, DecodedImage* image,
                       std::string* error) {
    const core::FileWork decoding;
    return IsPng(bytes) ? DecodePng(bytes, border, image, error)
                        : DecodeJpeg(bytes, border, image, error);
}

}  // namespace render
