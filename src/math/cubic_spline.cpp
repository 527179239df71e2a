#include "math/cubic_spline.h"

#include <algorithm>
#include <utility>

namespace math {

void CubicSpline::SortPointsByX() {
    // Diminishing-gap insertion sort; the final gap-1 pass never swaps points
    // with equal x.
    const size_t n = points_.size();
    for (size_t gap = n / 2; gap > 0; gap /= 2) {
        for (size_t i = gap; i < n; ++i) {
            for (size_t j = i; j >= gap && points_[j].x < points_[j - gap].x; --j) {
                std::swap(points_[j], points_[j - gap]);
            }
        }
    }
}

void CubicSpline::Build() {
    const size_t n = points_.size();
    for (std::vector<float>* list : {&y_, &b_, &c_, &d_, &x_}) {
        list->assign(n, 0.0f);
    }
    SortPointsByX();
    if (n == 0) {
        return;
    }
    for (size_t k = 0; k < n; ++k) {
        x_[k] = points_[k].x;
        y_[k] = points_[k].y;
    }
    if (n == 1) {
        // A single knot is a flat curve at its height.
        return;
    }

    // Intermediates in double, stored as float.
    std::vector<float> h(n - 1);
    std::vector<float> slope(n - 1);
    for (size_t i = 0; i + 1 < n; ++i) {
        h[i] = x_[i + 1] - x_[i];
        slope[i] = static_cast<float>((static_cast<double>(y_[i + 1]) - y_[i]) / h[i]);
    }

    // Tridiagonal sweep for the second derivatives of the spline whose first
    // derivative is 1 at both ends.
    std::vector<float> e(n - 1);
    std::vector<float> g(n - 1);
    e[0] = -0.5f;
    g[0] = static_cast<float>((3.0 / h[0]) * (static_cast<double>(slope[0]) - 1.0));
    for (size_t i = 1; i + 1 < n; ++i) {
        const double span = static_cast<double>(h[i - 1]) + h[i];
        const double sigma = h[i - 1] / span;
        const double p = sigma * e[i - 1] + 2.0;
        e[i] = static_cast<float>((sigma - 1.0) / p);
        g[i] = static_cast<float>(
            (6.0 * (static_cast<double>(slope[i]) - slope[i - 1]) / span - sigma * g[i - 1]) / p);
    }
    std::vector<float> second(n);
    second[n - 1] = static_cast<float>(((6.0 / h[n - 2]) * (1.0 - slope[n - 2]) - g[n - 2]) /
                                       (static_cast<double>(e[n - 2]) + 2.0));
    for (size_t k = n - 1; k-- > 0;) {
        second[k] = static_cast<float>(static_cast<double>(e[k]) * second[k + 1] + g[k]);
    }

    for (size_t k = 0; k + 1 < n; ++k) {
        d_[k] = static_cast<float>((static_cast<double>(second[k + 1]) - second[k]) / h[k] / 6.0);
        c_[k] = static_cast<float>(second[k] / 2.0);
        b_[k] = static_cast<float>(slope[k] - static_cast<double>(h[k]) *
                                                  (static_cast<double>(c_[k]) + h[k] * d_[k]));
    }
}

float CubicSpline::Evaluate(float x) const {
    const size_t n = x_.size();
    if (n == 0) {
        return 0.0f;
    }
    // First of the knots 0..n-2 at or past x; the piece starts one knot before.
    const auto first_not_below = std::lower_bound(x_.begin(), x_.begin() + (n - 1), x);
    const size_t position = static_cast<size_t>(first_not_below - x_.begin());
    const size_t i = position > 0 ? position - 1 : 0;
    const float u = x - x_[i];
    return ((d_[i] * u + c_[i]) * u + b_[i]) * u + y_[i];
}

}  // namespace math
