#pragma once

#include <cstdint>

#include "math/vector2.h"

namespace gui {

// A cell of a grid of `columns` x `rows` cells that starts at (0, 0).
struct GridCell {
    int32_t column = 0;
    int32_t row = 0;
};

// The cell holding a point in the grid's own coordinates, each cell
// cell_width x cell_height. False outside the grid, and whenever the cells
// have no size (a window without a rectangle): no cell, no division by zero,
// no out-of-range conversion.
bool GridCellAt(const math::Vector2& point, float cell_width, float cell_height, int32_t columns,
                int32_t rows, GridCell* cell);

}  // namespace gui
