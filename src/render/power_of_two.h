#pragma once

#include <cstdint>

namespace render {

// The smallest power of two >= n; 1 for every n <= 1.
constexpr int32_t NextPowerOfTwo(int32_t n) {
    int32_t power = 1;
    while (power < n) {
        power *= 2;
    }
    return power;
}

}  // namespace render
