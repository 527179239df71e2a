// Decodes arbitrary bytes as the texture registry does: the declared size is
// checked against a texture page first, then the image is decoded.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "render/image_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    render::DecodedImage image;
    std::string error;
    if (render::IsPngOrJpeg(bytes) && render::ImageFits(bytes, 1022, "fuzz")) {
        render::DecodeImage(bytes, &image, &error);
    }
    return 0;
}
