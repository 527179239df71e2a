#pragma once

#include <cstdint>
#include <string>

namespace render {

// Whether a decoder may allocate texels for an image of this size: a side
// of at least 1 and at most 16384 texels, far beyond any texture page, so
// that a damaged header cannot ask for gigabytes. Says why not in error.
bool IsDecodableSize(uint32_t width, uint32_t height, std::string* error);

}  // namespace render
