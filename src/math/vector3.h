#pragma once

namespace math {

// A point in three dimensions, as a transform produces it.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_value, float y_value, float z_value)
        : x(x_value), y(y_value), z(z_value) {}
};

}  // namespace math
