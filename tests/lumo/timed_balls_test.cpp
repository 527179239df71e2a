/*
 * Tests two timed ball kinds on small boards from the board fixture. Each test sets a period
 * setting, plays a level built from map strings, then calls one ball's Update at chosen times. It
 * checks the plate counts, read through Plates, and the effects that NewEffects returns since its
 * last call.
 */
#include "lumo/ball_kinds.h"
#include "lumo/board_fixture.h"

namespace boardtest {
namespace {

using TimedBallTest = BoardTest;

// Reads the plate count of each cell as one digit, row by row, so a 3 x 3 board compares as a
// single string such as "310/110/000".
std::string Plates(lumo::Board& board) {
    std::string text;
    for (int32_t y = 0; y < board.cells.height; ++y) {
        for (int32_t x = 0; x < board.cells.width; ++x) {
            text += static_cast<char>('0' + board.cells.At(x, y).plates);
        }
        // The slash goes only between rows, never after the last one.
        text += y + 1 < board.cells.height ? "/" : "";
    }
    return text;
}

TEST_F(TimedBallTest, AReplaterAlternatesBetweenItsOwnPlateAndItsNeighboursOnTheBoard) {
    Setting("replater_action_period", 1000);
    auto board = Play(
        3, 3,
        MakeLevel({{"map", Map({"111/111/111", "000/000/000", "300/000/000", "m00/000/000"})}}));
    lumo::Ball& replater = *board->balls.At(0, 0);
    // This first call discards the effects raised while the level was set up, so the later checks
    // see only what the ball itself did.
    NewEffects(*board);
    replater.Update(At(1000));
    EXPECT_EQ("300/000/000", Plates(*board)) << "a plate stays at three";
    EXPECT_EQ((std::vector<std::string>{"restore_plate@0,0"}), NewEffects(*board));
    replater.Update(At(1500));
    EXPECT_TRUE(NewEffects(*board).empty()) << "within the period";
    // The next action comes one period after the first and raises each of the three cells next to
    // (0, 0) from 0 to 1.
    replater.Update(At(2000));
    EXPECT_EQ("310/110/000", Plates(*board));
    EXPECT_EQ(
        (std::vector<std::string>{"restore_plate@0,1", "restore_plate@1,0", "restore_plate@1,1"}),
        NewEffects(*board));
    // An update while the board is paused does not act, and after the resume the period counts
    // again from the start, so neither 3000 nor 3500 acts.
    board->Pause();
    replater.Update(At(3000));
    board->Resume();
    EXPECT_TRUE(NewEffects(*board).empty()) << "a paused board only restarts the period";
    replater.Update(At(3500));
    EXPECT_TRUE(NewEffects(*board).empty());
    // The ball alternates as before, so one of these two actions restores its own plate and the
    // other raises each neighbour from 1 to 2.
    replater.Update(At(4000));
    replater.Update(At(5000));
    EXPECT_EQ("320/220/000", Plates(*board));
}

TEST_F(TimedBallTest, ASpreaderRaisesItsPlateAndTurnsAPlainNeighbourIntoASpreader) {
    Setting("makebadball_action_period", 0);
    auto board = Play(1, 2, MakeLevel({{"map", Map({"1/1", "0/0", "0/0", "n/2"})}}));
    auto* spreader = dynamic_cast<lumo::MakeBadBall*>(board->balls.At(0, 0).get());
    ASSERT_NE(nullptr, spreader);
    EXPECT_EQ(5000u, spreader->action_period) << "a missing period setting";
    NewEffects(*board);
    // Updates start just past one default period and step one period at a time, capped at 50 tries
    // so the loop ends even if no conversion happens.
    uint32_t now = 5001;
    int periods = 0;
    while (board->balls.At(0, 1)->kind != lumo::kMakeBadBallKind && periods < 50) {
        spreader->Update(At(now));
        now += 5000;
        ++periods;
    }
    ASSERT_EQ(lumo::kMakeBadBallKind, board->balls.At(0, 1)->kind);
    // Each action before the conversion raises the spreader's own plate by one, up to three.
    EXPECT_EQ(std::min(periods, 3), board->cells.At(0, 0).plates);
    EXPECT_EQ("makebadball@0,1", NewEffects(*board).back());
    auto* converted = dynamic_cast<lumo::MakeBadBall*>(board->balls.At(0, 1).get());
    ASSERT_NE(nullptr, converted);
    // By this point now has already moved one period past the converting update.
    EXPECT_EQ(start_ + now, converted->last_action_time) << "it first acts two periods later";
}

}  // namespace
}  // namespace boardtest
