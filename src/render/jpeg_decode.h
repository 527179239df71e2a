#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "render/image_decoder.h"

namespace render {

// The size a JPEG declares in its frame header; false when it is unreadable.
bool ReadJpegSize(const std::vector<uint8_t>& bytes, int32_t* width, int32_t* height);

// Decodes JPEG bytes into opaque A8R8G8B8 texels inside a transparent frame
// `border` texels wide (DecodeImageFramed). Damage the decoder can step over
// (a file cut short) still gives the picture, as far as it goes.
bool DecodeJpeg(const std::vector<uint8_t>& bytes, int32_t border, DecodedImage* image,
                std::string* error);

}  // namespace render
