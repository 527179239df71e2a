#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace math {

// A float read from a file, as a 32-bit integer: beyond the integer's range
// it gives the nearest end, and NaN gives 0, where a plain conversion would
// be undefined.
inline int32_t ClampToInt32(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value <= std::numeric_limits<int32_t>::min()) {
        return std::numeric_limits<int32_t>::min();
    }
    if (value >= std::numeric_limits<int32_t>::max()) {
        return std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(value);
}

}  // namespace math
