#pragma once

class TiXmlElement;

namespace math {

// A point or a displacement in screen space.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_value, float y_value) : x(x_value), y(y_value) {}
    // Reads the attributes "x" and "y"; a missing attribute (or element) leaves 0.
    explicit Vector2(const TiXmlElement* element);
};

// a + t * (b - a) per component; t is not clamped, so callers may extrapolate.
Vector2 Lerp(const Vector2& a, const Vector2& b, float t);

}  // namespace math
