/*
 * Tests the two-dimensional grid that holds cells, balls and flags: its bounds checks, the
 * contents of a new grid, and how a grid of ball handles shares and releases ownership. PlainBall
 * builds the balls that the ownership test counts references to.
 */
#include <gtest/gtest.h>

#include "core/ptr.h"
#include "game/board.h"
#include "lumo/ball.h"
#include "lumo/board_cell.h"

namespace {

using BallGrid = game::Board<core::ptr<lumo::Ball>>;

// A new ball with an empty sprite handle, owned only by the handle returned.
core::ptr<lumo::Ball> PlainBall(int32_t kind) {
    return core::ptr<lumo::Ball>(
        new lumo::Ball(core::ptr<game::Sprite>(), math::Vector2(10, 10), kind));
}

TEST(GridTest, CornersAreInsideAndEveryCellPastAnEdgeThrowsItsOwnException) {
    game::Board<lumo::BoardCell> cells(22, 16);
    EXPECT_EQ(22, cells.width);
    EXPECT_EQ(16, cells.height);
    EXPECT_NO_THROW(cells.At(0, 0));
    EXPECT_NO_THROW(cells.At(21, 15));
    // One step past each of the four edges: each must throw, and Contains must deny it.
    const int32_t outside[][2] = {{-1, 0}, {0, -1}, {22, 0}, {0, 16}};
    for (const auto& [x, y] : outside) {
        EXPECT_THROW(cells.At(x, y), game::Board<lumo::BoardCell>::BadBoardCoordinatesException)
            << x << "," << y;
        EXPECT_FALSE(cells.Contains(x, y));
    }
    // Each element type throws its own type.
    game::Board<bool> marks(2, 2);
    EXPECT_THROW(marks.At(2, 0), game::Board<bool>::BadBoardCoordinatesException);
}

TEST(GridTest, NewGridsHoldDefaultCellsEmptyHandlesAndFalseFlags) {
    game::Board<lumo::BoardCell> cells(3, 2);
    BallGrid balls(3, 2);
    game::Board<bool> flags(3, 2);
    for (int32_t x = 0; x < 3; ++x) {
        for (int32_t y = 0; y < 2; ++y) {
            lumo::BoardCell& cell = cells.At(x, y);
            cell.Reserved();  // a plain cell's hook changes nothing
            EXPECT_TRUE(cell.exists);
            EXPECT_FALSE(cell.emitter);
            EXPECT_EQ(0, cell.plates);
            EXPECT_FALSE(balls.At(x, y));
            EXPECT_FALSE(flags.At(x, y));
        }
    }
    // A grid of zero width has no valid cell, so even 0,0 throws.
    game::Board<int> empty(0, 5);
    EXPECT_THROW(empty.At(0, 0), game::Board<int>::BadBoardCoordinatesException);
}

TEST(GridTest, StoringOverTheLastHandleDeletesTheBallAndTheGridReleasesItsHandles) {
    core::ptr<lumo::Ball> kept = PlainBall(1);
    {
        BallGrid balls(2, 2);
        balls.At(0, 0) = PlainBall(2);
        balls.At(1, 1) = kept;
        EXPECT_EQ(2, kept.UseCount());
        // Storing a handle over itself keeps the count at 2; it neither drops nor adds a
        // reference.
        balls.At(1, 1) = balls.At(1, 1);
        EXPECT_EQ(2, kept.UseCount());
        core::ptr<lumo::Ball> watched = balls.At(0, 0);
        // Replacing the grid's handle leaves watched as the old ball's only owner, so the count is
        // 1.
        balls.At(0, 0) = PlainBall(3);
        EXPECT_EQ(1, watched.UseCount());
    }
    // The grid is destroyed at the end of the block, which releases its reference to kept and
    // brings the count back to 1.
    EXPECT_EQ(1, kept.UseCount());
}

}  // namespace
