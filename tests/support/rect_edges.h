#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "math/rect.h"

namespace testsupport {

// A rectangle as left, top, right, bottom, for comparisons in tests.
inline std::vector<float> Edges(const math::Rect& r) {
    return {r.left, r.top, r.right, r.bottom};
}

// Each edge within a float's rounding of the one given.
inline void ExpectRect(const math::Rect& r, float left, float top, float right, float bottom) {
    EXPECT_FLOAT_EQ(r.left, left);
    EXPECT_FLOAT_EQ(r.top, top);
    EXPECT_FLOAT_EQ(r.right, right);
    EXPECT_FLOAT_EQ(r.bottom, bottom);
}

}  // namespace testsupport
