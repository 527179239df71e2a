#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "lumo/board.h"

// The removals that clear lines: the origin goes at once, rays take the rest
// one cell per fall step.

namespace lumo {

namespace {

struct Step {
    int32_t dx;
    int32_t dy;
};

// Marks the balls of the line through (x, y) along (dx, dy), both ways.
void MarkLine(Board& board, int32_t x, int32_t y, Step step) {
    for (int32_t k = 0; board.balls.Contains(x + k * step.dx, y + k * step.dy); ++k) {
        board.SetMark(x + k * step.dx, y + k * step.dy);
    }
    for (int32_t k = 0; board.balls.Contains(x - k * step.dx, y - k * step.dy); ++k) {
        board.SetMark(x - k * step.dx, y - k * step.dy);
    }
}

void StartRays(Board& board, int32_t x, int32_t y, std::initializer_list<Step> steps) {
    for (const Step& step : steps) {
        board.rays.push_back(RemovalRay{x, y, step.dx, step.dy});
    }
}

// The origin goes at once and its rays take the lines.
void ActFromOrigin(Board& board, int32_t x, int32_t y, const char* effect,
                   std::initializer_list<Step> steps) {
    board.acted = true;
    board.PlayEffectAt(x, y, effect);
    board.RemoveBall(x, y, true);
    StartRays(board, x, y, steps);
}

const char* BandEffect(bool rows, uint32_t half_width) {
    static const char* const kRows[] = {"data/effects/b_remove_row.xml",
                                        "data/effects/b_remove_row2.xml",
                                        "data/effects/b_remove_row3.xml"};
    static const char* const kColumns[] = {"data/effects/b_remove_col.xml",
                                           "data/effects/b_remove_col2.xml",
                                           "data/effects/b_remove_col3.xml"};
    return (rows ? kRows : kColumns)[half_width < 2 ? half_width : 2];
}

// A band of rows (or columns) around the origin's row (column). A band that
// would reach past the bottom (right) edge is refused; one that would reach
// above the top (left) edge starts at the origin instead; a half width wider
// than the board is clipped to it.
void RemoveBand(Board& board, bool rows, int32_t x, int32_t y, uint32_t half_width) {
    const int32_t along = rows ? y : x;
    const uint32_t size = static_cast<uint32_t>(rows ? board.balls.height : board.balls.width);
    if (static_cast<uint32_t>(along) >= size - half_width) {
        return;
    }
    const int64_t h = half_width;
    const int32_t first = static_cast<int32_t>(along >= h ? along - h : along);
    const int32_t last = static_cast<int32_t>(std::min<int64_t>(along + h, size - 1));
    const int32_t across = rows ? board.balls.width : board.balls.height;
    if (board.simulating) {
        for (int32_t line = first; line <= last; ++line) {
            for (int32_t i = 0; i < across; ++i) {
                board.SetMark(rows ? i : line, rows ? line : i);
            }
        }
        return;
    }
    board.acted = true;
    board.PlayEffectAt(x, y, BandEffect(rows, half_width));
    for (int32_t line = first; line <= last; ++line) {
        const int32_t cx = rows ? x : line;
        const int32_t cy = rows ? line : y;
        board.RemoveBall(cx, cy, true);
        if (rows) {
            StartRays(board, cx, cy, {{1, 0}, {-1, 0}});
        } else {
            StartRays(board, cx, cy, {{0, 1}, {0, -1}});
        }
    }
}

}  // namespace

void Board::AddTime(int32_t x, int32_t y) {
    if (simulating) {
        SetMark(x, y);
        return;
    }
    acted = true;
    time_limit += 10000;
    RemoveBall(x, y, true);
    PlayEffectAt(x, y, "data/effects/add_time.xml");
}

void Board::RemoveCross(int32_t x, int32_t y) {
    if (simulating) {
        for (int32_t column = 0; column < balls.width; ++column) {
            SetMark(column, y);
        }
        for (int32_t row = 0; row < balls.height; ++row) {
            SetMark(x, row);
        }
        return;
    }
    ActFromOrigin(*this, x, y, "data/effects/b_remove_cross.xml",
                  {{0, 1}, {0, -1}, {1, 0}, {-1, 0}});
}

void Board::RemoveDiagonalLeft(int32_t x, int32_t y) {
    if (simulating) {
        MarkLine(*this, x, y, {1, -1});
        return;
    }
    ActFromOrigin(*this, x, y, "data/effects/b_remove_diag_left.xml", {{1, -1}, {-1, 1}});
}

void Board::RemoveDiagonalRight(int32_t x, int32_t y) {
    if (simulating) {
        MarkLine(*this, x, y, {1, 1});
        return;
    }
    ActFromOrigin(*this, x, y, "data/effects/b_remove_diag_right.xml", {{-1, -1}, {1, 1}});
}

void Board::RemoveDiagonalCross(int32_t x, int32_t y) {
    if (simulating) {
        MarkLine(*this, x, y, {1, 1});
        MarkLine(*this, x, y, {1, -1});
        return;
    }
    ActFromOrigin(*this, x, y, "data/effects/b_remove_diag_cross.xml",
                  {{-1, -1}, {1, 1}, {1, -1}, {-1, 1}});
}

void Board::RemoveRow(int32_t x, int32_t y, uint32_t half_width) {
    RemoveBand(*this, true, x, y, half_width);
}

void Board::RemoveColumn(int32_t x, int32_t y, uint32_t half_width) {
    RemoveBand(*this, false, x, y, half_width);
}

}  // namespace lumo
