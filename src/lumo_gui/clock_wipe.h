#pragma once

#include <array>
#include <vector>

#include "math/rect.h"
#include "math/vector2.h"

namespace gui {

using Triangle = std::array<math::Vector2, 3>;

// The fan that reveals a charge of `fill` (0 to 1) over the rectangle as a
// clock hand sweeping clockwise from twelve o'clock: triangles from the
// centre of π/6 each and a last one of what remains, reaching one and a
// half times the rectangle's height out so the corners are covered.
std::vector<Triangle> ClockWipe(const math::Rect& rect, float fill);

}  // namespace gui
