#pragma once

#include <functional>

namespace levels {

// A board outline or a plate pattern over cell centres: u runs from -10.5 at
// the left column to 10.5 at the right one, v from -7.5 at the top row to 7.5
// at the bottom one, so a test on |u| is mirror-symmetric.
using Region = std::function<bool(double u, double v)>;

Region Diamond(double radius, double centre_v);
Region Disc(double radius_u, double radius_v, double centre_v);
Region Ring(double outer_u, double outer_v, double inner_u, double inner_v, double centre_v);
// A heart whose lobes are `half_width` wide each, centred at (centre_u, centre_v).
Region Heart(double half_width, double height, double centre_u, double centre_v);
// A bridge `half_width` wide from `top_v` down, with a rounded opening under it.
Region Arch(double half_width, double top_v, double opening_u, double opening_v);
// Steps two rows high that narrow by one and a half cells on each side.
Region Ziggurat(double half_width);
// Steps that climb from the middle towards both sides.
Region Valley(double depth);
Region Hourglass(double waist, double slope);
Region Plus(double arm_u, double arm_v, double half_width, double half_height);
// Merlons two cells wide on a wall from `wall_v` down.
Region Castle(double wall_v, double merlon_v);
// A rectangle from `top_v` down with single-cell holes every four columns and rows.
Region Lattice(double top_v);

// |u| at most half_width: a band of whole columns.
Region Band(double half_width);
// |u| at most half_width and v from top_v to bottom_v.
Region Rect(double half_width, double top_v, double bottom_v);

Region Union(Region a, Region b);
Region Intersect(Region a, Region b);
Region Minus(Region a, Region b);
// Cells whose |u| plus row parity is even: a mirror-symmetric checkerboard.
Region Checker();

}  // namespace levels
