#include <algorithm>
#include <functional>

#include "lumo/ball_kinds.h"
#include "lumo/powerup_set.h"
#include "lumo/removal_fixture.h"

namespace boardtest {
namespace {

using AreaRemovalTest = RemovalTest;

// Colours 1 and 2 in a checker, with four balls of colour 3 around the centre.
const char kField[] = "12121/23232/12121/23232/12121";

std::string With(const std::string& rows, int32_t x, int32_t y, char letter) {
    std::string placed = rows;
    placed[static_cast<size_t>(y) * 6 + static_cast<size_t>(x)] = letter;
    return placed;
}

bool Played(const std::vector<std::string>& effects, const std::string& effect) {
    return std::find(effects.begin(), effects.end(), effect) != effects.end();
}

TEST_F(AreaRemovalTest, EachSpecialBallClearsItsCellsForTenPointsAndAPlateEach) {
    struct Case {
        char letter;
        int32_t x, y;
        std::string rows;
        std::string effect;
    };
    const Case cases[] = {
        {'e', 2, 2, "12121/23232/ggggg/23232/12121", "b_remove_row@2,2"},
        {'c', 2, 2, "12g21/23g32/12g21/23g32/12g21", "b_remove_col@2,2"},
        {'d', 2, 2, "12g21/23g32/ggggg/23g32/12g21", "b_remove_cross@2,2"},
        {'j', 2, 2, "1212g/232g2/12g21/2g232/g2121", "b_remove_diag_left@2,2"},
        {'i', 2, 2, "g2121/2g232/12g21/232g2/1212g", "b_remove_diag_right@2,2"},
        {'k', 2, 2, "g212g/2g2g2/12g21/2g2g2/g212g", "b_remove_diag_cross@2,2"},
        {'k', 0, 4, "1212g/232g2/12g21/2g232/g2121", "b_remove_diag_cross@0,4"},
        {'b', 2, 2, "12121/2ggg2/1ggg1/2ggg2/12121", "b_remove_block@2,2"},
        {'b', 0, 0, "gg121/gg232/12121/23232/12121", "b_remove_block@0,0"},
        {'l', 2, 2, "12121/23232/12g21/23232/12121", "add_time@2,2"},
        // Colour 3: the four balls of colour 3 and the colour ball itself.
        {'q', 2, 2, "12121/2g2g2/12g21/2g2g2/12121", "remove_color@2,2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.letter) + " at " + std::to_string(c.x) + "," +
                     std::to_string(c.y));
        auto board = Play(5, 5, Full(With(kField, c.x, c.y, c.letter)));
        Click(*board, c.x, c.y);
        EXPECT_TRUE(Played(NewEffects(*board), c.effect));
        StepUntilStill(*board);
        EXPECT_EQ(c.rows, Rows(*board));
        const uint32_t cleared =
            static_cast<uint32_t>(std::count(c.rows.begin(), c.rows.end(), 'g'));
        EXPECT_EQ(10 * cleared, board->score);
        EXPECT_EQ(25 - cleared, board->plates_left);
        EXPECT_EQ(c.letter == 'l' ? 610000u : 600000u, board->time_limit);
    }
}

TEST_F(AreaRemovalTest, ARowBallInTheBottomRowClearsItOneCellPerStepEachWayAndHoldsTheRefill) {
    Setting("fall_delay", 0);
    std::string rows;
    for (int32_t y = 0; y < 16; ++y) {
        rows += (y == 0 ? "" : "/") + std::string(22, y % 2 == 0 ? '1' : '2');
    }
    rows[15 * 23 + 4] = 'e';
    auto board = Play(22, 16, Full(rows));
    Click(*board, 4, 15);
    auto bottom = [&board] { return Rows(*board).substr(15 * 23); };
    EXPECT_EQ("2222g22222222222222222", bottom());
    for (int32_t step = 1; step <= 17; ++step) {
        Step(*board);
        std::string expected(22, '2');
        for (int32_t x = std::max(0, 4 - step); x <= std::min(21, 4 + step); ++x) {
            expected[static_cast<size_t>(x)] = 'g';
        }
        EXPECT_EQ(expected, bottom()) << "step " << step;
        EXPECT_EQ(std::string::npos, Rows(*board).find('.'))
            << "nothing falls or expires while a ray runs, step " << step;
    }
    EXPECT_EQ(1u, board->rays.size()) << "the left ray left the board at step 5";
    Step(*board);
    EXPECT_TRUE(board->rays.empty());
    EXPECT_EQ(std::string(22, '.'), bottom()) << "the placeholders go with the last ray";
}

TEST_F(AreaRemovalTest, ARowOrColumnBandStaysOnTheBoard) {
    struct Case {
        bool rows;
        int32_t at;
        uint32_t half_width;
        std::string cleared;  // rows (or columns) cleared, as '1'
        std::string effect;
    };
    const Case cases[] = {
        {true, 5, 1, "000000", ""},
        {true, 0, 1, "110000", "b_remove_row2"},
        {true, 1, 1, "111000", "b_remove_row2"},
        {true, 1, 2, "011100", "b_remove_row3"},
        {true, 5, 0, "000001", "b_remove_row"},
        {true, 2, 40, "001111", "b_remove_row3"},
        {false, 0, 1, "110000", "b_remove_col2"},
        {false, 5, 1, "000000", ""},
        {false, 4, 90, "000011", "b_remove_col3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rows ? "row " : "column ") + std::to_string(c.at) + " half " +
                     std::to_string(c.half_width));
        auto board = Play(6, 6, Full("121212/212121/121212/212121/121212/212121"));
        if (c.rows) {
            board->RemoveRow(2, c.at, c.half_width);
        } else {
            board->RemoveColumn(c.at, 2, c.half_width);
        }
        EXPECT_EQ(!c.effect.empty(), board->acted);
        const std::vector<std::string> effects = NewEffects(*board);
        EXPECT_EQ(c.effect.empty() ? 0u : 1u,
                  static_cast<size_t>(std::count_if(
                      effects.begin(), effects.end(),
                      [](const std::string& e) { return e.rfind("b_remove_", 0) == 0; })));
        if (!c.effect.empty()) {
            EXPECT_EQ(c.rows ? c.effect + "@2," + std::to_string(c.at)
                             : c.effect + "@" + std::to_string(c.at) + ",2",
                      effects.front());
        }
        StepUntilStill(*board);
        const std::string grid = Rows(*board);
        for (int32_t line = 0; line < 6; ++line) {
            for (int32_t i = 0; i < 6; ++i) {
                const int32_t x = c.rows ? i : line;
                const int32_t y = c.rows ? line : i;
                EXPECT_EQ(c.cleared[static_cast<size_t>(line)] == '1',
                          grid[static_cast<size_t>(y * 7 + x)] == 'g')
                    << "cell " << x << "," << y;
            }
        }
    }
}

TEST_F(AreaRemovalTest, BlockSoundsTellHowLongTheChainOfBlocksWas) {
    struct Case {
        std::string balls;
        int32_t click_x;
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {"12121/21b12/12121", 2, {"b_remove_block_snd@2,1"}},
        // The second block ball lies after the clicked one in the block's order...
        {"12121/2bb12/12121", 1, {"b_remove_block_chain_snd@2,1", "b_remove_block_chain_snd@1,1"}},
        // ... or before it: the second block meets the clicked ball, whose
        // own block has not reached its cell yet, and sets it off again.
        {"12121/2bb12/12121",
         2,
         {"b_remove_block_chain2_snd@2,1", "b_remove_block_chain2_snd@1,1",
          "b_remove_block_chain2_snd@2,1"}},
        {"12121/2bbb2/12121",
         1,
         {"b_remove_block_chain2_snd@3,1", "b_remove_block_chain2_snd@2,1",
          "b_remove_block_chain2_snd@1,1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balls + " clicked at column " + std::to_string(c.click_x));
        auto board = Play(5, 3, Full(c.balls));
        Click(*board, c.click_x, 1);
        std::vector<std::string> sounds;
        for (const std::string& effect : NewEffects(*board)) {
            if (effect.find("_snd@") != std::string::npos) {
                sounds.push_back(effect);
            }
        }
        EXPECT_EQ(c.sounds, sounds);
        EXPECT_EQ(std::string::npos, Rows(*board).find('S')) << "every block ball went";
    }
}

TEST_F(AreaRemovalTest, BlockBallsSetOffEachOtherUntilEveryCellTheyMeetHoldsAPlaceholder) {
    // Block balls at (0,0) and (1,1); the click sets off the block at (1,1).
    // Blocks sweep column by column, each column from the top.
    //  A: block at (1,1), a new chain. Its first cell, (0,0), holds a block ball:
    //    B: block at (0,0), chain 1, over (0..1, 0..1): (0,0) itself (its ball
    //       goes without acting again), (0,1), (1,0): 3 removals; then (1,1),
    //       where the clicked ball still stands, as A has not reached it:
    //      C: block at (1,1) again, chain 2, over all nine cells, placeholders
    //         included, its own ball going without acting again: 9 removals.
    //    Back in B, the ball of (1,1) leaves its placeholder: 1. B: 3 + 9 + 1 = 13.
    //  Back in A, (0,0) leaves its placeholder: 1; then A's other eight cells,
    //  every one a placeholder by now: 8. In all 13 + 1 + 8 = 22 removals, 220
    //  points; the sounds come as the blocks end, C first, all after chain 2.
    auto board = Play(3, 3, Full("b21/2b2/121"));
    Click(*board, 1, 1);
    EXPECT_EQ(220u, board->score);
    EXPECT_EQ("ggg/ggg/ggg", Rows(*board));
    EXPECT_EQ(0u, board->plates_left) << "one plate a cell, however often it was hit";
    std::vector<std::string> sounds;
    for (const std::string& effect : NewEffects(*board)) {
        if (effect.find("_snd@") != std::string::npos) {
            sounds.push_back(effect);
        }
    }
    EXPECT_EQ(
        (std::vector<std::string>{"b_remove_block_chain2_snd@1,1", "b_remove_block_chain2_snd@0,0",
                                  "b_remove_block_chain2_snd@1,1"}),
        sounds);

    // A board of nothing but block balls ends too: a block reaches its own
    // cell before it can be met again, and a placeholder sets off nothing.
    std::string rows;
    for (int32_t y = 0; y < 16; ++y) {
        rows += (y == 0 ? "" : "/") + std::string(22, 'b');
    }
    auto blocks = Play(22, 16, Full(rows));
    Click(*blocks, 21, 15);
    EXPECT_EQ(std::string::npos, Rows(*blocks).find('S'));
    EXPECT_EQ(0u, blocks->plates_left);
}

TEST_F(AreaRemovalTest, ABlockBallTakenByARayContinuesTheChainCounterThatPreviewsMoveToo) {
    // The click at (0, 0) sets the counter to 0; hover previews of blocks then
    // reset it (a block ball under the pointer) or advance it (a block it would
    // set off); the block ball at (2, 2), taken by the ray of the click at
    // (0, 2), goes on from there.
    struct Case {
        const char* what;
        std::vector<bool> previews;  // new chain or not, one per preview
        const char* sound;
    };
    const Case cases[] = {
        {"no preview", {}, "b_remove_block_chain_snd@2,2"},
        {"a preview that would chain", {false}, "b_remove_block_chain2_snd@2,2"},
        {"chained previews, then one that starts anew", {false, false, true},
         "b_remove_block_chain_snd@2,2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto board = Play(5, 3, Full("b2121/21212/e2b21"));
        Click(*board, 0, 0);
        EXPECT_TRUE(Played(NewEffects(*board), "b_remove_block_snd@0,0"));
        board->simulating = true;
        for (bool new_chain : c.previews) {
            board->RemoveBlock(2, 1, 1, new_chain);
        }
        board->simulating = false;
        EXPECT_TRUE(NewEffects(*board).empty()) << "a preview plays nothing";
        board->marks.Fill(false);
        board->marked_count = 0;
        Click(*board, 0, 2);
        StepUntilStill(*board);
        EXPECT_TRUE(Played(NewEffects(*board), c.sound));
    }
}

TEST_F(AreaRemovalTest, TheColourPowerupRefusesBadBallsReplatersAndSpreaders) {
    for (char letter : {'a', 'm', 'n'}) {
        SCOPED_TRACE(letter);
        auto board = Play(3, 2, Full(std::string(1, letter) + "a3/mn3"));
        lumo::PowerupSet::Instance()->Select("remove_color");
        Hover(*board, 0, 0);
        EXPECT_EQ(0u, board->marked_count);
        Click(*board, 0, 0);
        EXPECT_FALSE(board->acted);
        EXPECT_TRUE(board->waves.empty());
        EXPECT_EQ("remove_color", lumo::PowerupSet::Instance()->GetSelected())
            << "a refused power-up stays selected";
        lumo::PowerupSet::Instance()->Select("");
    }
    // On a plain ball the wave takes every ball of its colour, and nothing else.
    auto board = Play(3, 2, Full("3a3/m33"));
    lumo::PowerupSet::Instance()->Select("remove_color");
    Click(*board, 2, 0);
    EXPECT_EQ("", lumo::PowerupSet::Instance()->GetSelected());
    StepUntilStill(*board);
    EXPECT_EQ("gSg/Sgg", Rows(*board));
}

TEST_F(AreaRemovalTest, RecolouringASquareSkipsTokensAndKeepsLocks) {
    auto board = Play(3, 3, Full("2e1/1d1/11c", "000/100/000"));
    core::ptr<lumo::Ball> token(
        new lumo::Token(core::ptr<game::Sprite>(), math::Vector2(kCell, kCell), 5));
    board->PlaceBall(1, 0, token);
    board->Recolor(0, 0, 1);
    EXPECT_TRUE(board->acted);
    EXPECT_EQ("2t1/221/11S", Rows(*board));
    EXPECT_TRUE(board->balls.At(0, 1)->locked);
    EXPECT_FALSE(board->balls.At(1, 1)->locked);
    EXPECT_EQ(0u, board->score);
    EXPECT_EQ(9u, board->plates_left);
    EXPECT_EQ((std::vector<std::string>{"recolor@0,0", "recolor_cell@0,0", "recolor_cell@0,1",
                                        "recolor_cell@1,1"}),
              NewEffects(*board));

    // On a special ball the effect plays and nothing changes.
    board->Recolor(2, 2, 1);
    EXPECT_FALSE(board->acted);
    EXPECT_EQ("2t1/221/11S", Rows(*board));
    EXPECT_EQ((std::vector<std::string>{"recolor@2,2"}), NewEffects(*board));
    board->Recolor(0, 2, 1);
    EXPECT_EQ("2t1/111/11S", Rows(*board));
    EXPECT_TRUE(board->balls.At(0, 1)->locked);
}

TEST_F(AreaRemovalTest, AReshuffleSortsTheFreeColourBallsOfItsSquareByColour) {
    auto board = Play(3, 2, Full("311/32e", "001/000"));
    core::ptr<lumo::Ball> token(
        new lumo::Token(core::ptr<game::Sprite>(), math::Vector2(kCell, kCell), 1));
    board->PlaceBall(2, 1, token);
    board->Reshuffle(1, 0, 1);
    EXPECT_TRUE(board->acted);
    EXPECT_TRUE(board->reshuffling);
    EXPECT_EQ(4u, board->reshuffle_balls.size()) << "the locked ball and the token stay";
    // Halfway, each ball has come half a cell of the board towards its
    // target, whatever cell size the ball itself was made with.
    for (const core::ptr<lumo::Ball>& ball : board->reshuffle_balls) {
        ball->cell_width = 0.0f;
        ball->cell_height = 0.0f;
    }
    RunUntil(*board, last_ + 250);
    const lumo::Ball& one = *board->balls.At(1, 0);  // colour 1, on its way to (0, 0)
    EXPECT_FLOAT_EQ(-0.5f * kCell, one.offset_x);
    EXPECT_FLOAT_EQ(0.0f, one.offset_y);
    const lumo::Ball& two = *board->balls.At(1, 1);  // colour 2, to (1, 0)
    EXPECT_FLOAT_EQ(0.0f, two.offset_x);
    EXPECT_FLOAT_EQ(-0.5f * kCell, two.offset_y);
    RunUntil(*board, last_ + 240);
    EXPECT_TRUE(board->reshuffling) << "the animation lasts 500 ms";
    RunUntil(*board, last_ + 10);
    EXPECT_FALSE(board->reshuffling);
    EXPECT_EQ("121/33t", Rows(*board));
    EXPECT_TRUE(board->balls.At(2, 0)->locked);
    EXPECT_TRUE(board->reshuffle_balls.empty());
}

TEST_F(AreaRemovalTest, AddingTimeTwiceGivesTwentySeconds) {
    auto board = Play(3, 1, Full("l1l"));
    Click(*board, 0, 0);
    Click(*board, 2, 0);
    EXPECT_EQ(620000u, board->time_limit);
    EXPECT_EQ("g1g", Rows(*board));
}

TEST_F(AreaRemovalTest, AQuietBoardPlaysNoEffectButActsAsUsual) {
    auto board = Play(5, 5, Full(With(kField, 2, 2, 'd')));
    board->quiet = true;
    const size_t before = board->effects.Count();
    Click(*board, 2, 2);
    board->RaisePlate(0, 0);
    board->Recolor(0, 0, 1);
    StepUntilStill(*board);
    EXPECT_EQ(before, board->effects.Count());
    EXPECT_EQ("11g21/11g32/ggggg/23g32/12g21", Rows(*board));
}

TEST_F(AreaRemovalTest, SimulatingOnlyMarksTheBallsAnOperationWouldTake) {
    struct Case {
        const char* name;
        std::function<void(lumo::Board&)> run;
        uint32_t marked;
    };
    const Case cases[] = {
        {"add time", [](lumo::Board& b) { b.AddTime(2, 2); }, 1},
        {"cross", [](lumo::Board& b) { b.RemoveCross(2, 2); }, 9},
        {"left diagonal", [](lumo::Board& b) { b.RemoveDiagonalLeft(2, 2); }, 5},
        {"right diagonal", [](lumo::Board& b) { b.RemoveDiagonalRight(1, 2); }, 4},
        {"both diagonals", [](lumo::Board& b) { b.RemoveDiagonalCross(2, 2); }, 9},
        {"block", [](lumo::Board& b) { b.RemoveBlock(0, 0, 1, true); }, 4},
        {"row", [](lumo::Board& b) { b.RemoveRow(2, 0, 1); }, 10},
        {"column", [](lumo::Board& b) { b.RemoveColumn(4, 2, 0); }, 5},
        {"colour", [](lumo::Board& b) { b.RemoveColor(1, 1); }, 4},
        {"recolour", [](lumo::Board& b) { b.Recolor(0, 0, 1); }, 4},
        {"reshuffle", [](lumo::Board& b) { b.Reshuffle(2, 2, 3); }, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto board = Play(5, 5, Full(kField));
        board->simulating = true;
        c.run(*board);
        EXPECT_EQ(c.marked, board->marked_count);
        EXPECT_EQ(kField, Rows(*board));
        EXPECT_EQ(25u, board->plates_left);
        EXPECT_EQ(600000u, board->time_limit);
        EXPECT_TRUE(board->rays.empty());
        EXPECT_TRUE(board->waves.empty());
        EXPECT_FALSE(board->reshuffling);
        EXPECT_TRUE(NewEffects(*board).empty());
    }
}

}  // namespace
}  // namespace boardtest
