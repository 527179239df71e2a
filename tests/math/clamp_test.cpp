/*
 * Checks ClampToInt32 on floats from files: it truncates toward zero, turns NaN into 0, and clamps
 * overflow and infinities to the int32 limits.
 */
#include "math/clamp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

TEST(ClampTest, FloatsFromFilesBecomeWholeNumbersWithinRange) {
    struct Case {
        float value;
        int32_t whole;
    };
    // -2^31 is exactly INT32_MIN, so the last case holds whether it is converted or clamped.
    const Case cases[] = {
        {2.9f, 2},
        {-2.9f, -2},
        {0.0f, 0},
        {std::nanf(""), 0},
        {1e30f, INT32_MAX},
        {-1e30f, INT32_MIN},
        {std::numeric_limits<float>::infinity(), INT32_MAX},
        {-std::numeric_limits<float>::infinity(), INT32_MIN},
        // The largest float below 2^31 fits; 2^31 itself does not.
        {2147483520.0f, 2147483520},
        {2147483648.0f, INT32_MAX},
        {-2147483648.0f, INT32_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(math::ClampToInt32(c.value), c.whole) << c.value;
    }
}

}  // namespace
