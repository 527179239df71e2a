#pragma once

#include <cstdint>

#include "math/color.h"

namespace render {

// A colour as the device takes it: 8 bits each of alpha (top byte), red,
// green and blue. Each channel is scaled by 255 and truncated toward zero;
// channels outside 0..1 saturate, so an over-bright 1.2 stays full instead of
// wrapping to a dark value.
uint32_t PackColor(const math::Color& colour);

}  // namespace render
