#pragma once

#include <cstdint>

namespace lumo {

// One cell of the playing field: whether it is part of the field, whether new
// balls enter there and how many plates still lie under it.
class BoardCell {
public:
    BoardCell() = default;
    BoardCell(int32_t cell_x, int32_t cell_y, bool cell_exists, bool cell_emitter)
        : x(cell_x), y(cell_y), exists(cell_exists), emitter(cell_emitter) {}
    virtual ~BoardCell() = default;
    // A hook that cells of other kinds may fill; a plain cell does nothing.
    virtual void Reserved() {}

    int32_t x = 0;
    int32_t y = 0;
    bool exists = true;
    bool emitter = false;
    int32_t plates = 0;
};

}  // namespace lumo
