#pragma once

#include "math/vector2.h"

namespace math {

// The straight segment from (x0, y0) to (x1, y1).
struct Segment {
    float x0 = 0.0f;
    float y0 = 0.0f;
    float x1 = 0.0f;
    float y1 = 0.0f;

    constexpr Segment() = default;
    constexpr Segment(float from_x, float from_y, float to_x, float to_y)
        : x0(from_x), y0(from_y), x1(to_x), y1(to_y) {}

    Vector2 Delta() const { return Vector2(x1 - x0, y1 - y0); }
    float LengthSquared() const;
    float Length() const;

    // True when the segments cross or meet at an end point. Parallel and
    // collinear segments never intersect, even when they overlap.
    bool Intersects(const Segment& other) const;

    // +1 when p lies strictly on the side the normal (dy, -dx) points to, else -1
    // (also for a point on the line, at the end point, or on a zero-length segment).
    int Side(const Vector2& p) const;
};

}  // namespace math
