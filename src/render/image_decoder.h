#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace render {

// An image decoded at its own size: A8R8G8B8 texels, rows from top to bottom.
struct DecodedImage {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;
};

// PNG by its signature, JPEG by its JFIF marker; data too short for the test
// is neither.
bool IsPngOrJpeg(const std::vector<uint8_t>& bytes);

// The size the image's header declares, without decoding it; false when the
// header cannot be read.
bool ReadImageSize(const std::vector<uint8_t>& bytes, int32_t* width, int32_t* height);

// Whether the image declares at most max_side texels on each side, read from
// its header alone. A larger one is logged under the name and refused before
// anything is decoded; a header that cannot be read passes, for the decoder
// to report.
bool ImageFits(const std::vector<uint8_t>& bytes, int32_t max_side, const std::string& name);

// Decodes PNG or JPEG bytes. On failure returns false and says why in error.
bool DecodeImage(const std::vector<uint8_t>& bytes, DecodedImage* image, std::string* error);

// Decodes as DecodeImage does, into the middle of a picture `border` texels
// larger on every side, the frame transparent black; the sizes given back
// are the framed ones. Decoded in place, the picture needs no second copy.
bool DecodeImageFramed(const std::vector<uint8_t>& bytes, int32_t border, DecodedImage* image,
                       std::string* error);

}  // namespace render
