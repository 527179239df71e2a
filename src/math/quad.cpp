/*
 * Tests a quadrilateral against points, segments and rectangles by walking its four edges in
 * corner order, closing back from the last corner to the first. Containment sums which side of
 * each edge the point lies on; the other tests hand each edge to Segment and Rect intersection.
 */
#include "math/quad.h"

#include <array>
#include <cstddef>

namespace math {

namespace {

std::array<Vector2, 4> Corners(const Quad& quad) {
    return {Vector2(quad.x0, quad.y0), Vector2(quad.x1, quad.y1), Vector2(quad.x2, quad.y2),
            Vector2(quad.x3, quad.y3)};
}

std::array<Segment, 4> Edges(const Quad& quad) {
    const std::array<Vector2, 4> p = Corners(quad);
    std::array<Segment, 4> edges;
    for (std::size_t i = 0; i < p.size(); ++i) {
        // The modulo wraps the fourth edge back to corner 0.
        const Vector2& to = p[(i + 1) % p.size()];
        edges[i] = Segment(p[i].x, p[i].y, to.x, to.y);
    }
    return edges;
}

}  // namespace

Quad::Quad(const Rect& rect)
    : Quad(rect.left, rect.top, rect.right, rect.top, rect.right, rect.bottom, rect.left,
           rect.bottom) {}

bool Quad::Contains(const Vector2& p) const {
    int sides = 0;
    for (const Segment& edge : Edges(*this)) {
        sides += edge.Side(p);
    }
    // A sum of 4 or -4 means the same side of every edge, whichever way the corners wind; a mixed
    // result such as 2 means outside.
    return sides == 4 || sides == -4;
}

bool Quad::Intersects(const Segment& segment) const {
    for (const Segment& edge : Edges(*this)) {
        if (segment.Intersects(edge)) {
            return true;
        }
    }
    return false;
}

bool Quad::Overlaps(const Rect& rect) const {
    for (const Vector2& corner : Corners(*this)) {
        if (rect.Contains(corner)) {
            return true;
        }
    }
    for (const Segment& edge : Edges(*this)) {
        if (rect.Intersects(edge)) {
            return true;
        }
    }
    return false;
}

}  // namespace math
