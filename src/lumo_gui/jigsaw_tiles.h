#pragma once

#include <cstdint>
#include <functional>

#include "game/board.h"
#include "render/tile.h"

namespace lumo {

// A cell of the picture puzzle's grid; (1000, 1000) is no cell.
struct JigsawCell {
    int32_t column = 0;
    int32_t row = 0;

    bool operator==(const JigsawCell& other) const {
        return column == other.column && row == other.row;
    }
    bool operator!=(const JigsawCell& other) const { return !(*this == other); }
};

constexpr JigsawCell kNoJigsawCell{1000, 1000};

// One piece of the picture, a plain value that moves between cells whole.
struct JigsawTile {
    // The picture's texture and the piece's part of it.
    render::Tile part;
    int32_t home_column = 0;
    int32_t home_row = 0;
    // Takes part in the running swap and is drawn at (draw_x, draw_y),
    // window-local, instead of in its cell.
    bool moving = false;
    float draw_x = 0.0f;
    float draw_y = 0.0f;

    bool IsHomeAt(const JigsawCell& cell) const {
        return cell.column == home_column && cell.row == home_row;
    }
};

// Indexed (column, row).
using JigsawBoard = game::Board<JigsawTile>;

// An integer in [lo, hi], both ends included.
using JigsawDraw = std::function<int32_t(int32_t lo, int32_t hi)>;

void SwapJigsawTiles(JigsawBoard& board, const JigsawCell& a, const JigsawCell& b);
// Every piece in its home cell.
bool IsJigsawSolved(const JigsawBoard& board);
// 100 swaps of two drawn cells (row, column, row, column), a cell may be drawn
// twice; a board left solved is shuffled again, so a new puzzle never starts
// complete. A board of fewer than two pieces is left as it is.
void ShuffleJigsaw(JigsawBoard& board, const JigsawDraw& draw);

}  // namespace lumo
