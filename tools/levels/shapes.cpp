/*
 * Builds board outlines and plate patterns as predicates over cell-centre coordinates (u, v). Each
 * factory captures its parameters by value in a lambda that tests one point. Union, Intersect and
 * Minus wrap two predicates in a new one that calls them on each query. Most shapes test |u| or u
 * squared, so they are mirror-symmetric about the middle; Heart alone uses centre_u. Several
 * shapes use fixed row positions such as -6.5, 0.5 or 7.5 instead of taking them as parameters.
 */
#include "levels/shapes.h"

#include <cmath>

namespace levels {

Region Diamond(double radius, double centre_v) {
    // This is the Manhattan distance from (0, centre_v), and the bound is inclusive. With radius 3
    // and centre_v 0.5, the cell (1.5, 2.0) gives 1.5 + 1.5 = 3, so it is inside.
    return [=](double u, double v) { return std::fabs(u) + std::fabs(v - centre_v) <= radius; };
}

Region Disc(double radius_u, double radius_v, double centre_v) {
    return [=](double u, double v) {
        // The point is scaled into the unit circle. With radius_u 4 and radius_v 2, the point (2,
        // centre_v + 1) gives 0.25 + 0.25 = 0.5, so it is inside.
        const double a = u / radius_u;
        const double b = (v - centre_v) / radius_v;
        return a * a + b * b <= 1.0;
    };
}

Region Ring(double outer_u, double outer_v, double inner_u, double inner_v, double centre_v) {
    // Both discs share centre_v, so the outer ellipse has the inner one cut out. A point on the
    // inner rim lies in both discs and is therefore dropped.
    return Minus(Disc(outer_u, outer_v, centre_v), Disc(inner_u, inner_v, centre_v));
}

Region Heart(double half_width, double height, double centre_u, double centre_v) {
    return [=](double u, double v) {
        const double x = (u - centre_u) / half_width;
        // v grows downward, so it is negated: the curve's positive-y lobes then sit toward smaller
        // v, above the point itself.
        const double y = -(v - centre_v) / height * 2.4;
        const double r = x * x + y * y - 1.0;
        return r * r * r - x * x * y * y * y <= 0.0;
    };
}

Region Arch(double half_width, double top_v, double opening_u, double opening_v) {
    return [=](double u, double v) {
        // Cells outside the bridge's columns, or above top_v, are never part of it.
        if (std::fabs(u) > half_width || v < top_v) {
            return false;
        }
        const double a = u / opening_u;
        // The opening is an ellipse centred on the bottom row (v = 7.5). It carves a half-ellipse
        // up from the lower edge. The test is strict, so cells on its rim are removed too.
        const double b = (v - 7.5) / opening_v;
        return a * a + b * b > 1.0;
    };
}

Region Ziggurat(double half_width) {
    return [=](double u, double v) {
        // This counts two-row steps up from the bottom row. Rows 7.5 and 6.5 give 0, and rows 5.5
        // and 4.5 give 1. Each step narrows the allowed |u| by 1.5.
        const int steps_up = static_cast<int>(std::floor((7.5 - v) / 2.0));
        // Every row above -6.5 is excluded, whatever the width.
        return std::fabs(u) <= half_width - 1.5 * steps_up && v >= -6.5;
    };
}

Region Valley(double depth) {
    return [=](double u, double v) {
        // The top edge sinks toward the middle. At depth 0.5, |u| = 10.5 gives a top of -6.5, and
        // |u| = 0.5 gives -6.5 + floor(5) = -1.5. floor keeps the edge on whole rows.
        const double top = -6.5 + std::floor((10.5 - std::fabs(u)) * depth);
        return v >= top;
    };
}

Region Hourglass(double waist, double slope) {
    return [=](double u, double v) {
        // w is measured from v = 0.5. With waist 2 and slope 0.5, the row v = 4.5 allows |u| up to
        // 4.
        const double w = v - 0.5;
        return v >= -6.5 && std::fabs(u) <= waist + std::fabs(w) * slope;
    };
}

Region Plus(double arm_u, double arm_v, double half_width, double half_height) {
    return [=](double u, double v) {
        const double w = v - 0.5;
        // There are two bars, both centred on v = 0.5. One is half_width wide and arm_v tall; the
        // other is arm_u wide and half_height tall. A cell in either bar belongs to the shape.
        const bool across = std::fabs(u) <= half_width && std::fabs(w) <= arm_v;
        const bool down = std::fabs(u) <= arm_u && std::fabs(w) <= half_height;
        return across || down;
    };
}

Region Castle(double wall_v, double merlon_v) {
    return [=](double u, double v) {
        if (v >= wall_v) {
            return true;
        }
        // Columns are taken in pairs. |u| 0.5 and 1.5 give pair 0 (kept), 2.5 and 3.5 give pair 1
        // (gap), and 4.5 and 5.5 give pair 2 (kept). Between merlon_v and wall_v, merlons
        // therefore alternate two cells wide.
        const int pair = static_cast<int>(std::floor(std::fabs(u))) / 2;
        return v >= merlon_v && pair % 2 == 0;
    };
}

Region Lattice(double top_v) {
    return [=](double u, double v) {
        if (v < top_v) {
            return false;
        }
        const double a = std::fabs(u);
        // The exact equality tests require u to be precisely a cell centre value.
        const bool hole_column = a == 1.5 || a == 5.5 || a == 9.5;
        // Rows are counted from 0 at the top: v = -7.5 gives 0 and v = -3.5 gives 4.
        const int row = static_cast<int>(v + 7.5);
        const bool hole_row = row == 4 || row == 8 || row == 12;
        return !(hole_column && hole_row);
    };
}

Region Band(double half_width) {
    // v is ignored, so the band runs the full height.
    return [=](double u, double) { return std::fabs(u) <= half_width; };
}

Region Rect(double half_width, double top_v, double bottom_v) {
    return [=](double u, double v) {
        return std::fabs(u) <= half_width && v >= top_v && v <= bottom_v;
    };
}

Region Intersect(Region a, Region b) {
    // The combinators copy both inputs into the lambda. && and || short-circuit, so b is called
    // only when a leaves the answer open.
    return [=](double u, double v) { return a(u, v) && b(u, v); };
}

Region Union(Region a, Region b) {
    return [=](double u, double v) { return a(u, v) || b(u, v); };
}

Region Minus(Region a, Region b) {
    return [=](double u, double v) { return a(u, v) && !b(u, v); };
}

Region Checker() {
    return [](double u, double v) {
        // Using |u| mirrors the pattern. The two middle columns, u = 0.5 and -0.5, both give
        // column 0, so they match instead of alternating.
        const int column = static_cast<int>(std::floor(std::fabs(u)));
        const int row = static_cast<int>(v + 7.5);
        return (column + row) % 2 == 0;
    };
}

}  // namespace levels
