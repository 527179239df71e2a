/*
 * Tests the board's idle animations on a scripted clock: the lightwave that lights anti-diagonals
 * step by step, how a click delays the next wave, settings of zero that keep the board still, and
 * random animations on single balls. Checkered boards have no two equal neighbours, so no group
 * preview interferes; OneColour boards are previewed in full under the pointer. Each test steps
 * time with At and Update or RunUntil and reads the lit cells back with TakeCellsIn.
 */
#include <map>
#include <set>

#include "lumo/board_fixture.h"
#include "lumo/idle_sprites.h"
#include "math/random.h"

namespace boardtest {
namespace {

using IdleTest = BoardTest;

// A full board whose neighbours never match, so no group is ever previewed,
// with one plate in the last cell to keep the level open.
core::ptr<lumo::Level> Checkered(int32_t width, int32_t height) {
    std::string cells, emitters, plates, balls;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            cells += '1';
            emitters += '0';
            plates += x == width - 1 && y == height - 1 ? '1' : '0';
            // The colour is (x + 2y) mod 4 plus one, so side neighbours differ by 1 and vertical
            // ones by 2: (0, 0) is 1, (1, 0) is 2 and (0, 1) is 3.
            balls += static_cast<char>('1' + (x + 2 * y) % 4);
        }
    }
    return MakeLevel({{"time_limit", "600"}, {"map", Map({cells, emitters, plates, balls})}});
}

// Every ball of one colour: the pointer over any of them previews them all.
core::ptr<lumo::Level> OneColour(int32_t width, int32_t height) {
    // The same all-ones string serves as cells, plates and balls, so every cell exists, has a
    // plate and holds a colour 1 ball.
    const std::string all(static_cast<size_t>(width * height), '1');
    const std::string none(all.size(), '0');
    return MakeLevel({{"time_limit", "600"}, {"map", Map({all, none, all, all})}});
}

TEST_F(IdleTest, ALightwaveLightsTheEvenAntiDiagonalsOneStepAtATimeAndEndsAfterTheWidth) {
    Setting("lightwave_step_time", 100);
    // A 60-second period keeps a second wave from starting inside the 3 seconds simulated here.
    Setting("lightwave_period", 60000);
    auto board = Play(22, 16, Checkered(22, 16));
    GiveBallsSprites(*board);

    std::map<uint32_t, uint32_t> step_times;  // diagonal -> time it was reached
    std::map<uint32_t, std::vector<std::string>> lit;
    for (uint32_t t = 10; t <= 3000; t += 10) {
        At(t);
        board->Update();
        if (board->lightwave_running && step_times.count(board->lightwave_diagonal) == 0) {
            step_times[board->lightwave_diagonal] = t;
        }
        // Diagonal 22 equals the board's width, and the step that reaches it ends the wave, so it
        // is recorded even though the wave no longer runs.
        if (board->lightwave_diagonal == 22 && step_times.count(22) == 0) {
            step_times[22] = t;
            EXPECT_FALSE(board->lightwave_running) << "the step that reaches the width ends it";
        }
        // The lit cells are filed under the diagonal current at that frame.
        for (const std::string& cell : TakeCellsIn(*board, "lightwave")) {
            lit[board->lightwave_diagonal].push_back(cell);
        }
    }

    ASSERT_EQ(23u, step_times.size());
    for (uint32_t d = 0; d <= 22; ++d) {
        // Diagonal d is reached 100 ms after d - 1, starting at 10: diagonal 3 at 310 and diagonal
        // 22 at 2210.
        EXPECT_EQ(10 + 100 * d, step_times[d]) << "diagonal " << d;
    }
    std::map<uint32_t, std::vector<std::string>> expected;
    for (int32_t y = 0; y < 16; ++y) {
        for (int32_t x = 0; x < 22; ++x) {
            // Diagonal d lights the cells with x + y = 2d, for example (3, 1) under 2. Cells with
            // x + y above 30 are left out of the expected map.
            if ((x + y) % 2 == 0 && x + y <= 30) {
                expected[static_cast<uint32_t>((x + y) / 2)].push_back(std::to_string(x) + "," +
                                                                       std::to_string(y));
            }
        }
    }
    EXPECT_EQ(expected, lit);
    EXPECT_FALSE(board->lightwave_running);
}

TEST_F(IdleTest, AClickPostponesTheNextLightwaveButDoesNotStopTheRunningOne) {
    Setting("lightwave_step_time", 100);
    Setting("lightwave_threshold", 1000);
    auto board = Play(4, 4, Checkered(4, 4));
    GiveBallsSprites(*board);
    At(10);
    board->Update();
    ASSERT_TRUE(board->lightwave_running);
    // The click comes at 50, while the wave that started at 10 is running.
    At(50);
    Click(*board, 1, 1);
    RunUntil(*board, 400);
    EXPECT_TRUE(board->lightwave_running);
    EXPECT_EQ(3u, board->lightwave_diagonal);
    // On this 4-wide board, diagonal 4 is reached at 10 + 4 x 100 = 410, which ends the wave.
    RunUntil(*board, 410);
    EXPECT_FALSE(board->lightwave_running) << "the wave makes all its steps";
    EXPECT_EQ(4u, board->lightwave_diagonal);

    // With no period to wait for, only the click holds the next wave back.
    RunUntil(*board, 1040);
    EXPECT_FALSE(board->lightwave_running);
    // The first wave lit every cell with an even x + y.
    EXPECT_EQ((std::vector<std::string>{"0,0", "2,0", "1,1", "3,1", "0,2", "2,2", "1,3", "3,3"}),
              TakeCellsIn(*board, "lightwave"));
    // The next wave starts at 1050, the click's 50 plus the 1000 threshold.
    RunUntil(*board, 1050);
    EXPECT_TRUE(board->lightwave_running);
    EXPECT_EQ(start_ + 1050, board->last_lightwave_start);
    EXPECT_EQ((std::vector<std::string>{"0,0"}), TakeCellsIn(*board, "lightwave"));
}

TEST_F(IdleTest, ZeroSettingsKeepTheBoardStill) {
    // Whatever the other lightwave settings, no step time means no wave.
    Setting("lightwave_period", 0);
    Setting("lightwave_threshold", 0);
    auto board = Play(4, 4, Checkered(4, 4));
    GiveBallsSprites(*board);
    RunUntil(*board, 5000);
    EXPECT_FALSE(board->lightwave_running);
    // With a random period of zero, no random animation ever runs and the time stays 0.
    EXPECT_EQ(0u, board->last_random_animation);
    EXPECT_TRUE(TakeCellsIn(*board, "lightwave").empty());
    EXPECT_TRUE(TakeCellsIn(*board, "random").empty());
}

TEST_F(IdleTest, RandomAnimationsComeStrictlyAfterTheirPeriodAndSkipPreviewedBalls) {
    Setting("random_animations_period", 1000);
    auto board = Play(4, 4, Checkered(4, 4));
    GiveBallsSprites(*board);
    At(10);
    // The first update plays at once, because nothing has played yet.
    board->Update();
    EXPECT_EQ(1u, TakeCellsIn(*board, "random").size());
    RunUntil(*board, 1010);
    EXPECT_TRUE(TakeCellsIn(*board, "random").empty()) << "exactly one period later";
    RunUntil(*board, 1020);
    EXPECT_EQ(1u, TakeCellsIn(*board, "random").size());
    EXPECT_EQ(start_ + 1020, board->last_random_animation);

    // Under the pointer every ball of a one-coloured board is previewed: the
    // time is renewed, but nothing plays.
    auto previewed = Play(4, 4, OneColour(4, 4));
    GiveBallsSprites(*previewed);
    Hover(*previewed, 0, 0);
    // The new board starts at 1020. Its first update at 1030 renews the time, the next one
    // strictly over 1000 later is 2040, and the one after would come only after 3020.
    RunUntil(*previewed, last_ + 2000);
    EXPECT_EQ(start_ + 2040, previewed->last_random_animation);
    EXPECT_TRUE(TakeCellsIn(*previewed, "random").empty());
}

TEST_F(IdleTest, ARandomAnimationGivesUpAfterElevenDrawsWithoutAPlayableBall) {
    auto all_highlighted = [](lumo::Board& board) {
        for (int32_t x = 0; x < 4; ++x) {
            for (int32_t y = 0; y < 4; ++y) {
                board.balls.At(x, y)->highlighted = true;
            }
        }
    };
    auto no_cells = [](lumo::Board& board) {
        for (int32_t x = 0; x < 4; ++x) {
            for (int32_t y = 0; y < 4; ++y) {
                board.cells.At(x, y).exists = false;
            }
        }
    };
    auto no_balls = [](lumo::Board& board) { board.balls.Fill(core::ptr<lumo::Ball>()); };
    const std::pair<const char*, void (*)(lumo::Board&)> cases[] = {
        {"highlighted", all_highlighted}, {"missing cells", no_cells}, {"empty cells", no_balls}};

    // What the generator gives after 22 draws (11 columns and 11 rows).
    math::Random* random = math::Random::Instance();
    random->Seed(11);
    // Replays the 22 draws a fruitless call makes, so the next value shows whether the call made
    // exactly that many.
    for (int draw = 0; draw < 22; ++draw) {
        random->Int(0, 3);
    }
    const int after_eleven = random->Int(0, 32767);

    for (const auto& [name, spoil] : cases) {
        auto board = Play(4, 4, Checkered(4, 4));
        GiveBallsSprites(*board);
        spoil(*board);
        // Reseeding after Play and the spoiling keeps their own draws out of the comparison.
        random->Seed(11);
        board->PlayRandomAnimation();
        EXPECT_EQ(after_eleven, random->Int(0, 32767)) << name;
        EXPECT_TRUE(TakeCellsIn(*board, "random").empty()) << name;
    }
}

TEST_F(IdleTest, ARandomAnimationPlaysOnOneBallThatIsNotHighlighted) {
    auto board = Play(4, 4, Checkered(4, 4));
    GiveBallsSprites(*board);
    std::set<std::string> highlighted;
    for (int32_t x = 0; x < 4; ++x) {
        for (int32_t y = 0; y < 4; ++y) {
            // Every cell with an even x + y is highlighted, so any ball that plays must be on an
            // odd one.
            if ((x + y) % 2 == 0) {
                board->balls.At(x, y)->highlighted = true;
                highlighted.insert(std::to_string(x) + "," + std::to_string(y));
            }
        }
    }
    int played = 0;
    for (int call = 0; call < 30; ++call) {
        board->PlayRandomAnimation();
        const std::vector<std::string> cells = TakeCellsIn(*board, "random");
        // Each call plays on at most one ball, and over 30 calls at least one must play.
        ASSERT_LE(cells.size(), 1u);
        for (const std::string& cell : cells) {
            EXPECT_EQ(0u, highlighted.count(cell)) << cell;
            ++played;
        }
    }
    EXPECT_GT(played, 0);
}

}  // namespace
}  // namespace boardtest
