/*
 * Board operations for the picture puzzle: swapping the pieces of two cells, testing that every
 * piece is in its home cell, and shuffling with random draws from the caller until the board is no
 * longer solved.
 */
#include "lumo_gui/jigsaw_tiles.h"

#include <utility>

namespace lumo {

namespace {

constexpr int32_t kShuffleSwaps = 100;

}  // namespace

void SwapJigsawTiles(JigsawBoard& board, const JigsawCell& a, const JigsawCell& b) {
    // Swaps whole piece values; when a and b are the same cell the board is left unchanged.
    std::swap(board.At(a.column, a.row), board.At(b.column, b.row));
}

bool IsJigsawSolved(const JigsawBoard& board) {
    for (int32_t column = 0; column < board.width; ++column) {
        for (int32_t row = 0; row < board.height; ++row) {
            if (!board.At(column, row).IsHomeAt({column, row})) {
                return false;
            }
        }
    }
    return true;
}

void ShuffleJigsaw(JigsawBoard& board, const JigsawDraw& draw) {
    // Multiplied in 64 bits so that a large width times height cannot overflow; a 1 x 1 board is
    // always solved, so without this check the loop below would never end.
    if (static_cast<int64_t>(board.width) * board.height < 2) {
        return;
    }
    do {
        for (int32_t i = 0; i < kShuffleSwaps; ++i) {
            JigsawCell a;
            JigsawCell b;
            a.row = draw(0, board.height - 1);
            a.column = draw(0, board.width - 1);
            b.row = draw(0, board.height - 1);
            b.column = draw(0, board.width - 1);
            SwapJigsawTiles(board, a, b);
        }
    } while (IsJigsawSolved(board));
}

}  // namespace lumo
