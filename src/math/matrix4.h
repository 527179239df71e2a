#pragma once

#include "math/vector2.h"
#include "math/vector3.h"

namespace math {

// A 4x4 transform for column vectors, stored row by row as m[row][column]:
// a point transforms as M * (x, y, z, 1), a translation sits in the fourth
// column, and A * B applies B first. Devices that expect row vectors get the
// transpose.
struct Matrix4 {
    float m[4][4] = {{1.0f, 0.0f, 0.0f, 0.0f},
                     {0.0f, 1.0f, 0.0f, 0.0f},
                     {0.0f, 0.0f, 1.0f, 0.0f},
                     {0.0f, 0.0f, 0.0f, 1.0f}};

    static const Matrix4 Identity;
    static const Matrix4 Zero;

    // The identity.
    constexpr Matrix4() = default;
    constexpr Matrix4(float m00, float m01, float m02, float m03, float m10, float m11, float m12,
                      float m13, float m20, float m21, float m22, float m23, float m30, float m31,
                      float m32, float m33)
        : m{{m00, m01, m02, m03},
            {m10, m11, m12, m13},
            {m20, m21, m22, m23},
            {m30, m31, m32, m33}} {}

    static Matrix4 Translation(float x, float y, float z);
    static Matrix4 Scaling(float x, float y, float z);
    // Rotation by angle radians about the axis (x, y, z), which is used as
    // given (not normalised). About (0, 0, 1) a positive angle turns clockwise
    // on a y-down screen.
    static Matrix4 Rotation(float angle, float x, float y, float z);

    // The point with the perspective divide by w = row 3 * (x, y, z, 1).
    Vector3 Transform(const Vector3& p) const;
    // The point (x, y, 0, 1); only x and y of the result.
    Vector2 Transform(const Vector2& p) const;
    // The point (x, y, 0, 1); all three coordinates of the result.
    Vector3 Transform3(const Vector2& p) const;
};

Matrix4 operator*(const Matrix4& a, const Matrix4& b);
Matrix4 operator+(const Matrix4& a, const Matrix4& b);
Matrix4 operator-(const Matrix4& a);
bool operator==(const Matrix4& a, const Matrix4& b);

inline constexpr Matrix4 Matrix4::Identity{};
inline constexpr Matrix4 Matrix4::Zero{0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                       0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace math
