#pragma once

#include <cstdint>

#include "math/color.h"

namespace render {

// A colour as the device takes it: 8 bits each of alpha (top byte), red,
// green and blue. Each channel is scaled by 255, truncated toward zero and
// only its low 8 bits kept, so channels outside 0..1 wrap rather than
// saturate: 1.2 gives 50 and -0.1 gives 231. Colours are kept within 0..1
// where they are made, never here.
uint32_t PackColor(const math::Color& colour);

}  // namespace render
