/*
 * Runs a breadth-first spread over a grid the size of the board. Each Advance finishes every front
 * cell and marks its eight neighbours as reached, and only then promotes the reached cells to the
 * new front, so one call moves the wave by exactly one ring. Cells set in targets are acted on as
 * they are finished, either by removing their ball or by replacing it with a ball made from the
 * letter 'b'.
 */
#include "lumo/removal_wave.h"

#include "lumo/ball.h"
#include "lumo/board.h"

namespace lumo {

RemovalWave::RemovalWave(int32_t x, int32_t y, Board* target_board)
    : origin_x(x),
      origin_y(y),
      targets(new game::Board<bool>(target_board->balls.width, target_board->balls.height)),
      state(new game::Board<unsigned int>(target_board->balls.width, target_board->balls.height)),
      board(target_board) {
    // A start outside the grid leaves no front, so the first Advance processes nothing and reports
    // the wave over.
    if (state->Contains(x, y)) {
        state->At(x, y) = kFront;
    }
}

void RemovalWave::Reach(int32_t x, int32_t y) {
    // Only untouched cells change, so front and done cells are never queued again.
    if (state->Contains(x, y) && state->At(x, y) == kUntouched) {
        state->At(x, y) = kReached;
    }
}

bool RemovalWave::Advance() {
    uint32_t processed = 0;
    for (int32_t x = 0; x < state->width; ++x) {
        for (int32_t y = 0; y < state->height; ++y) {
            if (state->At(x, y) != kFront) {
                continue;
            }
            for (int32_t dx = -1; dx <= 1; ++dx) {
                for (int32_t dy = -1; dy <= 1; ++dy) {
                    if (dx != 0 || dy != 0) {
                        Reach(x + dx, y + dy);
                    }
                }
            }
            state->At(x, y) = kDone;
            if (targets->At(x, y)) {
                ActOn(x, y);
            }
            ++processed;
        }
    }
    // Promotion waits for this second pass; promoting at once would let cells later in the scan
    // order join the same call's front and cross the board in one step.
    for (int32_t x = 0; x < state->width; ++x) {
        for (int32_t y = 0; y < state->height; ++y) {
            if (state->At(x, y) == kReached) {
                state->At(x, y) = kFront;
            }
        }
    }
    // Started at one cell, the first call processes 1 cell and returns false; the call after the
    // last ring processes 0 and returns true.
    return processed == 0;
}

void RemovalWave::ActOn(int32_t x, int32_t y) {
    if (removes) {
        // A special ball hit by the wave fires its own action.
        board->RemoveBall(x, y, spares_origin && x == origin_x && y == origin_y);
        if (cell_effect) {
            board->PlayEffectAt(x, y, cell_effect);
        }
        return;
    }
    core::ptr<Ball> bomb = board->factory.CreateFromLetter('b');
    if (!bomb) {
        return;
    }
    // What stood there goes without a removal: no score, plate or action.
    board->SetBallAt(x, y, bomb);
    bomb->PlayAnimation("inserting");
    board->PlayEffectAt(x, y, "data/effects/insert_bomb.xml");
}

}  // namespace lumo
