#pragma once

#include <vector>

#include "math/rect.h"

namespace testsupport {

// A rectangle as left, top, right, bottom, for comparisons in tests.
inline std::vector<float> Edges(const math::Rect& r) {
    return {r.left, r.top, r.right, r.bottom};
}

}  // namespace testsupport
