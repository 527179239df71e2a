#include "lumo_gui/grid_cell.h"

#include <cmath>

namespace gui {

namespace {

// The index of the band holding the coordinate, when it is one of `count`.
bool BandAt(float coordinate, float band, int32_t count, int32_t* index) {
    // Written so that a NaN from a coordinate far off fails every test.
    if (!(band > 0.0f)) {
        return false;
    }
    const float found = std::floor(coordinate / band);
    if (!(found >= 0.0f && found < static_cast<float>(count))) {
        return false;
    }
    *index = static_cast<int32_t>(found);
    return true;
}

}  // namespace

bool GridCellAt(const math::Vector2& point, float cell_width, float cell_height, int32_t columns,
                int32_t rows, GridCell* cell) {
    GridCell found;
    if (!BandAt(point.x, cell_width, columns, &found.column) ||
        !BandAt(point.y, cell_height, rows, &found.row)) {
        return false;
    }
    *cell = found;
    return true;
}

}  // namespace gui
