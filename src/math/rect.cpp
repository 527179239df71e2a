/*
 * Loads rectangles from XML attributes, moves and resizes them, clips one to another and tests
 * segments against them. The corner and element constructors normalise after filling the fields,
 * while Load, Offset, MoveTo, SetSize and Intersect leave the edges in whatever order they
 * produce.
 */
#include "math/rect.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace math {

namespace {

// Looks up one attribute; returns false, leaving value alone, when it is absent.
bool ReadAttribute(const TiXmlElement& element, const char* name, float& value) {
    const char* text = element.Attribute(name);
    if (text == nullptr) {
        return false;
    }
    // atof gives 0 for text that is not a number, so a malformed attribute still counts as
    // present.
    value = static_cast<float>(std::atof(text));
    return true;
}

}  // namespace

Rect::Rect(Vector2 corner_a, Vector2 corner_b)
    : left(corner_a.x), top(corner_a.y), right(corner_b.x), bottom(corner_b.y) {
    Normalize();
}

Rect::Rect(const TiXmlElement* element) {
    Load(element);
    Normalize();
}

// ToElement gives null for a node that is not an element, and the element constructor then leaves
// the zero rectangle.
Rect::Rect(const TiXmlNode* node) : Rect(node == nullptr ? nullptr : node->ToElement()) {}

void Rect::Load(const TiXmlElement* element) {
    if (element == nullptr) {
        return;
    }
    float value = 0.0f;
    if (ReadAttribute(*element, "x", value)) {
        // Setting both edges makes a bare position a point; a right, w or width read later moves
        // only the right edge.
        left = right = value;
    }
    if (ReadAttribute(*element, "y", value)) {
        top = bottom = value;
    }
    if (ReadAttribute(*element, "left", value)) {
        left = right = value;
    }
    if (ReadAttribute(*element, "top", value)) {
        top = bottom = value;
    }
    // Reads straight into the field, so a present right replaces the edge from x or left; with
    // x="10" right="4" w="5", w comes later and right ends at 15.
    const bool has_right = ReadAttribute(*element, "right", right);
    const bool has_bottom = ReadAttribute(*element, "bottom", bottom);
    const bool has_w = ReadAttribute(*element, "w", value);
    if (has_w) {
        right = left + value;
    }
    const bool has_h = ReadAttribute(*element, "h", value);
    if (has_h) {
        bottom = top + value;
    }
    const bool has_width = ReadAttribute(*element, "width", value);
    if (has_width) {
        right = left + value;
    }
    const bool has_height = ReadAttribute(*element, "height", value);
    if (has_height) {
        bottom = top + value;
    }
    // A position without a size is a zero-sized rectangle at that position.
    if (!has_h && !has_bottom && !has_height) {
        bottom = top;
    }
    if (!has_w && !has_right && !has_width) {
        right = left;
    }
}

void Rect::Normalize() {
    if (left > right) {
        std::swap(left, right);
    }
    if (top > bottom) {
        std::swap(top, bottom);
    }
}

Rect& Rect::Offset(float dx, float dy) {
    left += dx;
    right += dx;
    top += dy;
    bottom += dy;
    return *this;
}

void Rect::MoveTo(float x, float y) {
    // The old size is taken before left and top change, which is why these assignments come first;
    // (2, 3, 7, 9) moved to (10, 0) becomes (10, 0, 15, 6).
    right = right - left + x;
    bottom = bottom - top + y;
    left = x;
    top = y;
}

Rect& Rect::SetSize(float width, float height) {
    right = left + width;
    bottom = top + height;
    return *this;
}

void Rect::Intersect(const Rect& other) {
    // Larger near edges and smaller far edges; (0, 0, 10, 10) clipped to (5, 5, 20, 20) gives (5,
    // 5, 10, 10).
    left = std::max(left, other.left);
    top = std::max(top, other.top);
    right = std::min(right, other.right);
    bottom = std::min(bottom, other.bottom);
}

bool Rect::Intersects(const Segment& segment) const {
    // An end inside counts as touching, which catches a segment lying wholly within, where no edge
    // is crossed.
    if (Contains(Vector2(segment.x0, segment.y0)) || Contains(Vector2(segment.x1, segment.y1))) {
        return true;
    }
    const Segment edges[] = {
        Segment(left, top, right, top),
        Segment(right, top, right, bottom),
        Segment(right, bottom, left, bottom),
        Segment(left, bottom, left, top),
    };
    for (const Segment& edge : edges) {
        if (segment.Intersects(edge)) {
            return true;
        }
    }
    return false;
}

bool Rect::Intersects(const Vector2& a, const Vector2& b) const {
    return Intersects(Segment(a.x, a.y, b.x, b.y));
}

}  // namespace math
