#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rendertest {

// Image files made in memory from A8R8G8B8 texels, rows from the top.
std::string PngBytes(int width, int height, const std::vector<uint32_t>& texels);
std::string JpegBytes(int width, int height, const std::vector<uint32_t>& texels);

}  // namespace rendertest
