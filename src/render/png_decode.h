#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "render/image_decoder.h"

namespace render {

// The size a PNG declares in its header; false when the header is unreadable.
bool ReadPngSize(const std::vector<uint8_t>& bytes, int32_t* width, int32_t* height);

// Decodes PNG bytes, any colour type and depth, into A8R8G8B8 texels inside
// a transparent frame `border` texels wide (DecodeImageFramed). The texels
// are the values the file stores, 16-bit samples cut to their high byte; no
// gamma or colour-space chunk changes them.
bool DecodePng(const std::vector<uint8_t>& bytes, int32_t border, DecodedImage* image,
               std::string* error);

}  // namespace render
