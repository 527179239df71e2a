#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rendertest {

// Image files made in memory from A8R8G8B8 texels, rows from the top.
std::string PngBytes(int width, int height, const std::vector<uint32_t>& texels);
std::string JpegBytes(int width, int height, const std::vector<uint32_t>& texels);
// A PNG whose header declares width x height texels over the pixels of a
// one-texel picture: small on disk, as large as it says once decoded.
std::string PngDeclaring(uint32_t width, uint32_t height);

}  // namespace rendertest
