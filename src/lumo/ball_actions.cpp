/*
 * Ties each special ball's click, and for the block remover also its removal, to the board
 * operation it stands for, centred on the ball's own cell.
 */
#include "lumo/ball_kinds.h"
#include "lumo/board.h"

// What each special ball does to the board from its own cell.

namespace lumo {

void RemoveRow::Activate(Board& board) {
    board.RemoveRow(x, y, 0);
}

void RemoveCol::Activate(Board& board) {
    board.RemoveColumn(x, y, 0);
}

void RemoveCross::Activate(Board& board) {
    board.RemoveCross(x, y);
}

void RemoveBlock::Activate(Board& board) {
    // Same call as OnRemove except for the last flag: true when a click starts the chain, false
    // when a removal continues it.
    board.RemoveBlock(x, y, 1, true);
}

void RemoveBlock::OnRemove(Board& board) {
    board.RemoveBlock(x, y, 1, false);
}

void RemoveColor::Activate(Board& board) {
    board.RemoveColor(x, y);
}

void RemoveDiagonalLeft::Activate(Board& board) {
    board.RemoveDiagonalLeft(x, y);
}

void RemoveDiagonalRight::Activate(Board& board) {
    board.RemoveDiagonalRight(x, y);
}

void RemoveDiagonalCross::Activate(Board& board) {
    board.RemoveDiagonalCross(x, y);
}

void AddTime::Activate(Board& board) {
    board.AddTime(x, y);
}

}  // namespace lumo
