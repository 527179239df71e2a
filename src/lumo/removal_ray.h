#pragma once

#include <cstdint>

namespace lumo {

// A removal that moves one cell per fall step in a fixed direction and takes
// the ball of every cell it enters, until its next cell leaves the board.
struct RemovalRay {
    // The cell it entered last; at first its start cell.
    int32_t x;
    int32_t y;
    // Its step per fall step, each -1, 0 or +1.
    int32_t dx;
    int32_t dy;
};

}  // namespace lumo
