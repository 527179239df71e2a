#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "render/image_decoder.h"

namespace benchsupport {

// The decoding benchmark's anchor: PNG or JPEG bytes decoded into A8R8G8B8
// texels by stb_image, the header-only decoder the game used before.
bool StbDecodeImage(const std::vector<uint8_t>& bytes, render::DecodedImage* image,
                    std::string* error);

}  // namespace benchsupport
