#pragma once

#include "math/vector2.h"
#include "math/vector3.h"

namespace math {

// The plane a x + b y + c z + d = 0. Points where the left side is >= 0 lie
// on the kept side when the plane clips.
struct Plane {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 0.0f;

    constexpr Plane() = default;
    constexpr Plane(float a_value, float b_value, float c_value, float d_value)
        : a(a_value), b(b_value), c(c_value), d(d_value) {}
    // Through three points; seen from the kept side they run counter-clockwise.
    Plane(const Vector3& p1, const Vector3& p2, const Vector3& p3);
    // The upright plane through a screen edge from p1 to p2 (y down): the
    // kept side lies to the right of the edge's direction, so a rectangle's
    // edges taken clockwise on the screen keep its inside.
    Plane(const Vector2& p1, const Vector2& p2);
};

}  // namespace math
