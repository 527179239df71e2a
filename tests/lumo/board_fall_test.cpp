/*
 * Tests how balls fall, how emitters and tokens fill the top of the board, how balls move
 * sideways, and how balls are placed or generated. Every board comes from the fixture's text maps
 * and is read back with Rows, where '.' is an empty cell, ' ' an empty missing cell and 'S' a
 * special ball. Step stands for one fall step without the clock: CompleteMoves finishes the moves
 * already started, then Refill starts new falls and lets emitters add balls. The tests call these
 * steps by hand, so the order of completing and refilling is part of what they check.
 */
#include "lumo/ball_kinds.h"
#include "lumo/board_fixture.h"

namespace boardtest {
namespace {

using FallTest = BoardTest;

// One fall step's work on the grid, without the clock.
void Step(lumo::Board& board) {
    // Moves must be completed before the refill, because a refill only starts moves and they land
    // at the next completion.
    board.CompleteMoves();
    board.Refill();
}

TEST_F(FallTest, AStackedColumnStartsTogetherAndLandsOneRowLowerEachStep) {
    auto board =
        Play(1, 5, MakeLevel({{"map", Map({"1/1/1/1/1", "0/0/0/0/0", "0/0/0/0/0", "1/1/2/0/0"})}}));
    // Play's reset refill has already started all three balls one row down together.
    for (int32_t y = 0; y < 3; ++y) {
        EXPECT_EQ(y + 1, board->balls.At(0, y)->target_y) << "row " << y;
    }
    board->CompleteMoves();
    EXPECT_EQ("./1/1/2/.", Rows(*board));
    // All three balls started in the same refill, so one completion lands all three.
    EXPECT_EQ(3u, board->landed_count);
    Step(*board);
    EXPECT_EQ("./1/1/2/.", Rows(*board)) << "moves take effect at the next step";
    board->CompleteMoves();
    EXPECT_EQ("././1/1/2", Rows(*board));
    Step(*board);
    EXPECT_EQ("././1/1/2", Rows(*board)) << "at rest on the bottom row";
}

TEST_F(FallTest, EmittersWorkEverySecondRefillOrAtOnceAfterATokenCheck) {
    auto board =
        Play(1, 4, MakeLevel({{"colors", "1"}, {"map", Map({"1/1/1/1", "1/0/0/0", "0/0/0/0"})}}));
    // Play's refill does not count as an emitter refill, so the top stays empty.
    EXPECT_EQ("./././.", Rows(*board)) << "the reset's refill is not an emitter refill";
    Step(*board);
    EXPECT_EQ("1/././.", Rows(*board));
    Step(*board);
    // The second step leaves the emitter empty while its first ball falls to row 1; the third step
    // emits again.
    EXPECT_EQ("./1/./.", Rows(*board));
    Step(*board);
    EXPECT_EQ("1/./1/.", Rows(*board));
    // Emptied by hand, the emitter waits for its turn unless a check is forced.
    board->CompleteMoves();
    board->balls.At(0, 1).reset();
    board->balls.At(0, 3).reset();
    board->Refill();
    EXPECT_EQ("./././.", Rows(*board));
    // The forced check makes the very next refill emit, without waiting for its turn.
    board->ForceTokenCheck();
    board->Refill();
    EXPECT_EQ("1/././.", Rows(*board));
}

TEST_F(FallTest, AnEmitterAboveABallAtRestYieldsNothingEvenWhenThatBallStartsFalling) {
    auto board = Play(
        1, 4,
        MakeLevel({{"colors", "1"}, {"map", Map({"1/1/1/1", "1/0/0/0", "0/0/0/0", "0/2/0/0"})}}));
    lumo::Ball& ball = *board->balls.At(0, 1);
    // Setting the target to the current row makes the ball at row 1 look at rest before the refill
    // runs.
    ball.target_y = ball.y;
    board->ForceTokenCheck();
    board->Refill();
    EXPECT_EQ("./2/./.", Rows(*board));
    EXPECT_EQ(2, ball.target_y) << "it started falling in the same refill";
}

TEST_F(FallTest, ABallThatCannotFallFromItsEmitterIsNeitherKeptNorAnnounced) {
    // The remove_row bonus at probability 100 gives the emitter something to pick, but a one-row
    // board leaves the new ball nowhere to fall.
    auto board = Play(1, 1, MakeLevel({{"map", "1;1;0"}}, {{"remove_row", {100, 0}}}));
    board->ForceTokenCheck();
    board->Refill();
    EXPECT_EQ(".", Rows(*board));
    EXPECT_FALSE(board->PopAppearedBall());
}

TEST_F(FallTest, AnEmitterWithNothingToPickStaysEmpty) {
    // The level sets no colours, tokens or bonuses, so the emitter has nothing to pick even on a
    // forced check.
    auto board = Play(1, 3, MakeLevel({{"map", Map({"1/1/1", "1/0/0", "0/0/0"})}}));
    board->ForceTokenCheck();
    board->Refill();
    EXPECT_EQ("././.", Rows(*board));
}

TEST_F(FallTest, ATokenFallsStraightThroughMissingCellsAndIsCollectedOnTheBottomRow) {
    // Column 0 exists only at the top; the plate keeps the pace open.
    auto board = Play(2, 4,
                      MakeLevel({{"tokens_count", "1"},
                                 {"map", Map({"11/01/01/01", "10/00/00/00", "00/00/00/01"})}}));
    // No plates left is the pace that lets the token enter at once.
    board->plates_left = 0;
    board->ForceTokenCheck();
    board->Refill();
    EXPECT_EQ("t./ ./ ./ .", Rows(*board));
    EXPECT_EQ(lumo::kTokenKind, board->PopAppearedBall()->kind);
    // Three steps take the token from row 0 through the missing cells to the bottom row, where it
    // is collected.
    for (int row = 1; row <= 3; ++row) {
        board->CompleteMoves();
        board->Refill();
    }
    EXPECT_EQ("../ ./ ./ .", Rows(*board));
    EXPECT_EQ(1u, board->collected_token_value);
    EXPECT_EQ((std::vector<std::string>{"remove_token@0,3"}), NewEffects(*board));
    EXPECT_TRUE(board->pending_tokens.empty());
}

TEST_F(FallTest, TokensEnterAtThePaceOfTheClearedPlates) {
    struct Case {
        uint32_t plates_left;
        std::string row;
    };
    const Case cases[] = {
        {20, "1111111111"}, {16, "1111111111"}, {8, "tttttt1111"},
        {2, "tttttttttt"},  {0, "tttttttttt"},
    };
    for (const Case& c : cases) {
        auto board = Play(10, 2,
                          MakeLevel({{"colors", "1"},
                                     {"tokens_count", "10"},
                                     {"map", Map({"1111111111/1111111111", "1111111111/0000000000",
                                                  "1111111111/1111111111"})}}));
        board->plates_left = c.plates_left;
        board->ForceTokenCheck();
        board->Refill();
        EXPECT_EQ(c.row, Rows(*board).substr(0, 10)) << c.plates_left;
    }
}

TEST_F(FallTest, ALevelWithoutPlatesOrTokensNeverPlacesAToken) {
    // The level has no plated cell, so even three tokens never come out and every emitter gives a
    // colour 1 ball.
    for (const char* tokens : {"0", "3"}) {
        auto board = Play(3, 2,
                          MakeLevel({{"colors", "1"},
                                     {"tokens_count", tokens},
                                     {"map", Map({"111/111", "111/000", "000/000"})}}));
        board->ForceTokenCheck();
        board->Refill();
        EXPECT_EQ("111/...", Rows(*board)) << tokens;
    }
}

TEST_F(FallTest, ABallMovesAsideOnlyIntoAColumnThatNothingFeedsFromAbove) {
    // The ball at (0, 1) rests on the bottom ball; column 1 is empty below
    // its top cell, whose content decides.
    struct Case {
        const char* cells;
        const char* emitters;
        const char* balls;
        const char* locks;
        int32_t target_x;
    };
    const Case cases[] = {
        {"11/11/11", "01/00/00", "00/20/10", "00/00/00", 0},  // an emitter feeds it
        {"10/11/11", "00/00/00", "00/20/10", "00/00/00", 1},  // a missing cell does not
        {"11/11/11", "00/00/00", "00/20/10", "00/00/00", 1},  // empty up to the top edge: not fed
        {"11/11/11", "00/00/00", "03/20/10", "01/00/00", 1},  // a locked ball does not
        {"11/11/11", "00/00/00", "03/20/10", "00/00/00", 0},  // a ball that can fall does
    };
    for (const Case& c : cases) {
        auto board =
            Play(2, 3,
                 MakeLevel({{"colors", "0"},
                            {"map", Map({c.cells, c.emitters, "00/00/00", c.balls, c.locks})}}));
        EXPECT_EQ(c.target_x, board->balls.At(0, 1)->target_x)
            << c.cells << " " << c.emitters << " " << c.balls;
        // Moving aside means going diagonally down to (1, 2); staying keeps the target at the
        // ball's own row, 1.
        EXPECT_EQ(c.target_x == 1 ? 2 : 1, board->balls.At(0, 1)->target_y);
    }
}

TEST_F(FallTest, PlacingABallNeedsAnExistingCellAndASpreaderIsAnnouncedByItsEffect) {
    // The map "10;00;00" is one row of two cells whose right cell is missing, with no emitters and
    // no plates.
    auto board = Play(2, 1, MakeLevel({{"map", "10;00;00"}}));
    board->PlaceBall(1, 0, board->factory.Create(3));
    EXPECT_FALSE(board->balls.At(1, 0));
    board->PlaceBall(0, 0, board->factory.Create(22));
    EXPECT_EQ(22, board->balls.At(0, 0)->kind);
    EXPECT_TRUE(board->balls.At(0, 0)->IsAtRest());
    EXPECT_EQ((std::vector<std::string>{"makebadball@0,0"}), NewEffects(*board));

    // By map letter the same way; a letter outside the table places nothing.
    board->PlaceBallFromLetter(0, 0, '9');
    EXPECT_EQ(22, board->balls.At(0, 0)->kind);
    board->PlaceBallFromLetter(1, 0, 'q');
    EXPECT_FALSE(board->balls.At(1, 0));
    // 'q' replaces that ball with a resting remove_color ball of kind 3.
    board->PlaceBallFromLetter(0, 0, 'q');
    EXPECT_EQ("remove_color", board->balls.At(0, 0)->GetName());
    EXPECT_EQ(3, board->balls.At(0, 0)->kind);
    EXPECT_TRUE(board->balls.At(0, 0)->IsAtRest());
    // 'n' places a ball that is announced with the same makebadball effect as kind 22.
    board->PlaceBallFromLetter(0, 0, 'n');
    EXPECT_EQ((std::vector<std::string>{"makebadball@0,0"}), NewEffects(*board));
}

TEST_F(FallTest, GeneratingFillsEveryFreeCellBelowTheTopRowAndStartsWhatCanFall) {
    // The preplaced ball at (2, 2) is on its way to (2, 3), which it reserved.
    auto board = Play(3, 5,
                      MakeLevel({{"colors", "0"},
                                 {"map", Map({"111/111/101/111/111", "000/000/000/000/000",
                                              "000/000/000/000/000", "000/000/001/000/000"})}},
                                {{"remove_row", {100, 0}}}));
    // The preset ball has reserved (2, 3), so generation must leave that cell empty.
    EXPECT_EQ(3, board->balls.At(2, 2)->target_y);
    board->GenerateBalls();
    // The top row stays empty, (2, 3) stays free for the falling ball, and with remove_row at
    // probability 100 every new ball is special.
    EXPECT_EQ(".../SSS/S 1/SS./SSS", Rows(*board));
    // Each new one tried to fall: only the one above the leaving ball could.
    EXPECT_EQ(2, board->balls.At(2, 1)->target_y);
    EXPECT_TRUE(board->balls.At(1, 1)->IsAtRest()) << "a missing cell below";
    EXPECT_TRUE(board->balls.At(0, 3)->IsAtRest());
    int announced = 0;
    while (board->PopAppearedBall()) {
        ++announced;
    }
    // Nine 'S' letters appear in the rows above, one announcement for each.
    EXPECT_EQ(9, announced) << "every new special ball";
    // The refill's own grid stays unused and clear.
    ASSERT_EQ(3, board->refill_reserved.width);
    ASSERT_EQ(5, board->refill_reserved.height);
    for (int32_t x = 0; x < 3; ++x) {
        for (int32_t y = 0; y < 5; ++y) {
            EXPECT_FALSE(board->refill_reserved.At(x, y));
        }
    }
}

}  // namespace
}  // namespace boardtest
