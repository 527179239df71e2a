/*
 * Measures segments, tests whether two meet using the parametric line-intersection formula, and
 * tells which side of a segment's line a point lies on, the test Quad uses for containment.
 */
#include "math/segment.h"

#include <cmath>

namespace math {

float Segment::LengthSquared() const {
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    return dx * dx + dy * dy;
}

float Segment::Length() const {
    return std::sqrt(LengthSquared());
}

bool Segment::Intersects(const Segment& other) const {
    const float dx1 = x1 - x0;
    const float dy1 = y1 - y0;
    const float dx2 = other.x1 - other.x0;
    const float dy2 = other.y1 - other.y0;
    // den is the cross product of the two directions; it is zero for parallel or collinear
    // segments and for a zero-length one, which therefore never intersects.
    const float den = dy1 * dx2 - dx1 * dy2;
    if (den == 0.0f) {
        return false;
    }
    // s is the fraction along the other segment and t the fraction along this one; both within
    // 0..1 means the meeting point lies on both, ends included.
    const float s = (dx1 * (other.y0 - y0) - dy1 * (other.x0 - x0)) / den;
    if (s < 0.0f || s > 1.0f) {
        return false;
    }
    const float t = (dy2 * (x0 - other.x0) - (y0 - other.y0) * dx2) / den;
    return t >= 0.0f && t <= 1.0f;
}

int Segment::Side(const Vector2& p) const {
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    const float vx = p.x - x1;
    const float vy = p.y - y1;
    const float normal_length_squared = dx * dx + dy * dy;
    const float offset_length_squared = vx * vx + vy * vy;
    // Both degenerate cases have no side; answering -1 keeps them out of a
    // quad's inside whichever way it is wound.
    if (normal_length_squared == 0.0f || offset_length_squared == 0.0f) {
        return -1;
    }
    const float normal_scale = 1.0f / normal_length_squared;
    const float offset_scale = 1.0f / offset_length_squared;
    // The normal (dy, -dx) dotted with the offset from the end point, each divided by its squared
    // length; dividing by positive numbers keeps the sign. For (0, 0) to (1, 0) and p = (0.5, -1)
    // the value is 1, giving +1.
    const float value =
        (dy * normal_scale) * (vx * offset_scale) + (-dx * normal_scale) * (vy * offset_scale);
    return value > 0.0f ? 1 : -1;
}

}  // namespace math
