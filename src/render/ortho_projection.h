#pragma once

#include "math/matrix4.h"

namespace render {

// Maps the logical screen (0, 0)-(width, height), y downwards, onto the
// graphics library's clip space, and depth 0..1 onto its -1..1.
math::Matrix4 OrthoProjection(float width, float height);

}  // namespace render
