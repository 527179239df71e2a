#pragma once

#include <vector>

#include "math/vector2.h"

namespace math {

// An interpolating cubic spline through a handful of points, with slope 1 at
// both ends. Add the points, Build once, then Evaluate as often as needed.
// Points sharing an x give non-finite coefficients.
class CubicSpline {
public:
    // Forgets the points; the coefficients stay until the next Build.
    void Clear() { points_.clear(); }
    // Any order, duplicates included; takes effect at the next Build.
    void AddPoint(float x, float y) { points_.emplace_back(x, y); }
    void AddPoint(const Vector2& point) { points_.push_back(point); }

    // Sorts the points by x and computes the pieces between them.
    void Build();

    // The curve at x. Outside the knots the first or last piece continues; a
    // single knot gives its y everywhere and no knots give 0.
    float Evaluate(float x) const;

private:
    void SortPointsByX();

    std::vector<Vector2> points_;
    // Piece i: y_[i] + b_[i] u + c_[i] u^2 + d_[i] u^3 with u = X - x_[i].
    std::vector<float> y_;
    std::vector<float> b_;
    std::vector<float> c_;
    std::vector<float> d_;
    std::vector<float> x_;
};

}  // namespace math
