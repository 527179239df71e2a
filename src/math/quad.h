#pragma once

#include "math/rect.h"
#include "math/segment.h"
#include "math/vector2.h"

namespace math {

// A quadrilateral with corners p0..p3 and edges p0->p1, p1->p2, p2->p3, p3->p0.
// Either winding is accepted.
struct Quad {
    float x0 = 0.0f;
    float y0 = 0.0f;
    float x1 = 0.0f;
    float y1 = 0.0f;
    float x2 = 0.0f;
    float y2 = 0.0f;
    float x3 = 0.0f;
    float y3 = 0.0f;

    constexpr Quad() = default;
    constexpr Quad(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy)
        : x0(ax), y0(ay), x1(bx), y1(by), x2(cx), y2(cy), x3(dx), y3(dy) {}
    // Corners (left, top), (right, top), (right, bottom), (left, bottom).
    explicit Quad(const Rect& rect);

    // True when p lies strictly inside: a point on an edge counts as outside
    // for one of the two windings.
    bool Contains(const Vector2& p) const;
    // True when the segment crosses any edge.
    bool Intersects(const Segment& segment) const;
    // True when a corner lies in the rectangle or an edge touches it. A
    // rectangle wholly inside the quad, touching no edge, does not overlap.
    bool Overlaps(const Rect& rect) const;
};

}  // namespace math
