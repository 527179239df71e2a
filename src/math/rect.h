#pragma once

#include "math/segment.h"
#include "math/vector2.h"

class TiXmlElement;
class TiXmlNode;

namespace math {

// A float rectangle in screen convention (y grows downwards). Sprites and
// particle systems derive from it to be positioned, so it stays free of
// virtual operations.
struct Rect {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    static const Rect Empty;
    // The whole texture in texture coordinates.
    static const Rect Unit;

    constexpr Rect() = default;
    // Stored as given, not normalised.
    constexpr Rect(float left_edge, float top_edge, float right_edge, float bottom_edge)
        : left(left_edge), top(top_edge), right(right_edge), bottom(bottom_edge) {}
    // Two opposite corners in any order.
    Rect(Vector2 corner_a, Vector2 corner_b);
    // Loaded from the element's attributes and normalised; a missing element
    // gives the zero rectangle.
    explicit Rect(const TiXmlElement* element);
    // A node that is not an element gives the zero rectangle.
    explicit Rect(const TiXmlNode* node);

    float Width() const { return right - left; }
    float Height() const { return bottom - top; }

    // Reads the position and size attributes; later ones override earlier ones.
    // Does not normalise.
    void Load(const TiXmlElement* element);
    void Normalize();

    Rect& Offset(float dx, float dy);
    void MoveTo(float x, float y);
    Rect& SetSize(float width, float height);
    Rect& SetSize(const Vector2& size) { return SetSize(size.x, size.y); }

    // Clips this rectangle to the other. Disjoint rectangles leave it inverted
    // (left > right or top > bottom); callers check for that.
    void Intersect(const Rect& other);

    // True when the segment touches the rectangle, edges included. The
    // rectangle must be normalised.
    bool Intersects(const Segment& segment) const;
    bool Intersects(const Vector2& a, const Vector2& b) const;

    bool Contains(const Vector2& p) const {
        return left <= p.x && p.x <= right && top <= p.y && p.y <= bottom;
    }
};

inline constexpr Rect Rect::Empty{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Rect Rect::Unit{0.0f, 0.0f, 1.0f, 1.0f};

}  // namespace math
