#pragma once

#include <cmath>
#include <cstdint>

namespace math {

// A float from a file as a whole number: truncated toward zero, NaN as 0,
// and values beyond the int32 range held at its ends, where a plain cast
// would be undefined.
inline int32_t SaturateToInt32(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= 2147483647.0f) {
        return INT32_MAX;
    }
    if (value <= -2147483648.0f) {
        return INT32_MIN;
    }
    return static_cast<int32_t>(value);
}

}  // namespace math
