/*
 * Builds translation, scaling and axis-angle rotation matrices on top of the identity that the
 * default constructor gives, maps points through a matrix with a perspective divide, and combines
 * matrices by product, sum, negation and exact equality. Matrices are plain values passed by const
 * reference, so no function here changes its arguments.
 */
#include "math/matrix4.h"

#include <cmath>

namespace math {

// Starts from the identity, so only the fourth column changes; Translation(5, 2, 0) takes (1, 1,
// 0) to (6, 3, 0).
Matrix4 Matrix4::Translation(float x, float y, float z) {
    Matrix4 result;
    result.m[0][3] = x;
    result.m[1][3] = y;
    result.m[2][3] = z;
    return result;
}

Matrix4 Matrix4::Scaling(float x, float y, float z) {
    Matrix4 result;
    result.m[0][0] = x;
    result.m[1][1] = y;
    result.m[2][2] = z;
    return result;
}

// The axis-angle form with t = 1 - cos, the trigonometry done in double and rounded to float. For
// angle pi/2 about (0, 0, 1), c = 0 and s = 1, so the top rows are (0, -1, 0) and (1, 0, 0), and
// (1, 0) goes to (0, 1), a clockwise quarter turn when y points down.
Matrix4 Matrix4::Rotation(float angle, float x, float y, float z) {
    const float c = static_cast<float>(std::cos(static_cast<double>(angle)));
    const float s = static_cast<float>(std::sin(static_cast<double>(angle)));
    const float t = 1.0f - c;
    return Matrix4(c + x * x * t, x * y * t - z * s, x * z * t + y * s, 0.0f,  //
                   y * x * t + z * s, c + y * y * t, y * z * t - x * s, 0.0f,  //
                   x * z * t - y * s, y * z * t + x * s, c + z * z * t, 0.0f,  //
                   0.0f, 0.0f, 0.0f, 1.0f);
}

Vector3 Matrix4::Transform(const Vector3& p) const {
    // The matrices built above keep row 3 at (0, 0, 0, 1), so w stays 1 for them; a w of 0 gives
    // infinite or NaN coordinates.
    const float w = m[3][0] * p.x + m[3][1] * p.y + m[3][2] * p.z + m[3][3];
    return Vector3((m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3]) / w,
                   (m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3]) / w,
                   (m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]) / w);
}

Vector2 Matrix4::Transform(const Vector2& p) const {
    const Vector3 result = Transform3(p);
    return Vector2(result.x, result.y);
}

Vector3 Matrix4::Transform3(const Vector2& p) const {
    return Transform(Vector3(p.x, p.y, 0.0f));
}

Matrix4 operator*(const Matrix4& a, const Matrix4& b) {
    Matrix4 result = Matrix4::Zero;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                // Row of a times column of b, so for a column vector a * b applies b first.
                sum += a.m[row][k] * b.m[k][column];
            }
            result.m[row][column] = sum;
        }
    }
    return result;
}

Matrix4 operator+(const Matrix4& a, const Matrix4& b) {
    Matrix4 result;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            result.m[row][column] = a.m[row][column] + b.m[row][column];
        }
    }
    return result;
}

Matrix4 operator-(const Matrix4& a) {
    Matrix4 result;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            result.m[row][column] = -a.m[row][column];
        }
    }
    return result;
}

bool operator==(const Matrix4& a, const Matrix4& b) {
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Exact float comparison: -0 equals 0, and a NaN entry makes a matrix unequal even to
            // itself.
            if (a.m[row][column] != b.m[row][column]) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace math
