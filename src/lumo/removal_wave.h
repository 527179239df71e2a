#pragma once

#include <cstdint>

#include "core/ptr.h"
#include "game/board.h"

namespace effects {
class Effect;
}

namespace lumo {

class Board;

// A removal that spreads from its start cell one ring per fall step and acts
// on the cells of its target set as it passes over them: it removes their
// balls, or it turns them into block bombs. Copies share the grids.
class RemovalWave {
public:
    RemovalWave(int32_t x, int32_t y, Board* target_board);

    // Processes the front ring; true when there was no front left (the wave
    // is over).
    bool Advance();
    // Puts a cell of the grid that the wave has not touched yet into the ring
    // after the next.
    void Reach(int32_t x, int32_t y);

    // Progress of a cell.
    enum CellState : unsigned int {
        kUntouched = 0,
        kFront = 1,
        kDone = 2,
        kReached = 3,
    };

    int32_t origin_x;
    int32_t origin_y;
    bool removes = false;
    core::ptr<game::Board<bool>> targets;
    core::ptr<game::Board<unsigned int>> state;
    Board* board;
    // Played at every ball the wave removes; may stay empty.
    core::ptr<effects::Effect> cell_effect;
    // The ball in the start cell set the wave off: reaching that cell removes
    // it without firing it again, which would start a second wave over the
    // first one's placeholders and take every cell twice.
    bool spares_origin = false;

private:
    void ActOn(int32_t x, int32_t y);
};

}  // namespace lumo
