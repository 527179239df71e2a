/*
 * Drives removal waves, rays and the two random power-up functors on small boards, and checks the
 * grid text, score, plate count, effects and log after each fall step. A wave spreads from its
 * start one square ring per step, takes only the cells marked in its targets grid, and leaves the
 * board once a step reaches no new ring. The power-up tests fire functors by name through the
 * process-wide factory, which hands them to one live board at a time. The power-up fixture sets
 * the owned power-ups before each of its tests and clears them after.
 */
#include <algorithm>

#include "core/functor_factory.h"
#include "lumo/ball_kinds.h"
#include "lumo/powerup_fixture.h"
#include "lumo/powerup_set.h"
#include "lumo/removal_fixture.h"

namespace boardtest {
namespace {

using RemovalWaveTest = RemovalTest;

// Rows of `width` copies of `letter` joined by '/', e.g. Filled(3, 2, '1') gives "111/111".
std::string Filled(int32_t width, int32_t height, char letter) {
    std::string rows;
    for (int32_t y = 0; y < height; ++y) {
        rows += (y == 0 ? "" : "/") + std::string(static_cast<size_t>(width), letter);
    }
    return rows;
}

size_t CountOf(const std::string& text, char letter) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), letter));
}

TEST_F(RemovalWaveTest, AWaveFromACornerTakesItsTargetsRingByRingAndEndsAtStep23) {
    auto board = Play(22, 16, Full(Filled(22, 16, '1')));
    lumo::RemovalWave wave(0, 0, board.get());
    wave.removes = true;
    for (int32_t x = 0; x < 22; ++x) {
        for (int32_t y = 0; y < 16; ++y) {
            // Only cells whose coordinates sum to an even number are targets, so the cells in
            // between stay and show that the wave skips them.
            wave.targets->At(x, y) = (x + y) % 2 == 0;
        }
    }
    board->waves.push_back(wave);
    for (int32_t step = 1; step <= 22; ++step) {
        Step(*board);
        std::string expected;
        for (int32_t y = 0; y < 16; ++y) {
            expected += y == 0 ? "" : "/";
            for (int32_t x = 0; x < 22; ++x) {
                // From the corner, the ring reached after `step` steps is every cell with max(x,
                // y) = step - 1, so step 1 takes only (0,0) and step 22 reaches the farthest
                // column, 21.
                const bool reached = std::max(x, y) <= step - 1;
                expected += reached && (x + y) % 2 == 0 ? 'g' : '1';
            }
        }
        ASSERT_EQ(expected, Rows(*board)) << "step " << step;
        ASSERT_EQ(1u, board->waves.size()) << "step " << step;
    }
    // The 23rd step finds no ring left and drops the wave.
    Step(*board);
    EXPECT_TRUE(board->waves.empty());
    // 352 cells, half of them even-sum: 176 targets at 10 points each make 1760.
    EXPECT_EQ(10u * 22 * 16 / 2, board->score);
}

TEST_F(RemovalWaveTest, TwoWavesAdvanceTogetherAndOnlyTheLastToEndChecksForTheWin) {
    // The layers are cells, emitters, plates and balls, so the plates lie under x = 0 and x = 3.
    auto board = Play(
        4, 1, MakeLevel({{"time_limit", "600"}, {"map", Map({"1111", "0000", "1001", "1221"})}}));
    auto start = [&board](int32_t x) {
        lumo::RemovalWave wave(x, 0, board.get());
        wave.removes = true;
        wave.targets->At(x, 0) = true;
        board->waves.push_back(wave);
    };
    start(3);
    Step(*board);
    EXPECT_EQ("122g", Rows(*board));
    start(0);
    Step(*board);
    EXPECT_EQ("g22g", Rows(*board));
    // Both plates are gone after step 2, yet the win waits until every wave has ended.
    EXPECT_EQ(0u, board->plates_left);
    for (int32_t step = 3; step <= 5; ++step) {
        Step(*board);
        EXPECT_FALSE(board->won) << "step " << step;
    }
    // The wave from x = 3 reaches x = 0, its ring 3, at its 4th step and ends at its 5th; the one
    // from x = 0 started a step later and ends at step 6.
    EXPECT_EQ(1u, board->waves.size()) << "the first wave ended at step 5";
    Step(*board);
    EXPECT_TRUE(board->waves.empty());
    EXPECT_TRUE(board->won);
}

TEST_F(RemovalWaveTest, EachWaveStepThatTakesPlatesPlaysThePlateEffect) {
    auto board = Play(
        4, 1, MakeLevel({{"time_limit", "600"}, {"map", Map({"1111", "0000", "1201", "1234"})}}));
    auto plate_effects = [&board, this] {
        const std::vector<std::string> played = NewEffects(*board);
        // Counts only the effects named exactly this among those queued since the last call.
        return std::count(played.begin(), played.end(), "remove_plates@0,0");
    };
    // Two waves that take a plate each in the same step, and one that takes
    // a ball without a plate.
    for (const auto& [x, target] : {std::pair<int32_t, int32_t>{0, 0}, {3, 3}, {2, 2}}) {
        lumo::RemovalWave wave(x, 0, board.get());
        wave.removes = true;
        wave.targets->At(target, 0) = true;
        board->waves.push_back(wave);
    }
    // Drains the effects queued so far, so the first count holds only this step's effects.
    NewEffects(*board);
    Step(*board);
    EXPECT_EQ("g2gg", Rows(*board));
    EXPECT_EQ(2, plate_effects());
    // A wave reaching the second of two plates takes one of them.
    lumo::RemovalWave wave(1, 0, board.get());
    wave.removes = true;
    wave.targets->At(1, 0) = true;
    board->waves.push_back(wave);
    Step(*board);
    EXPECT_EQ(1, plate_effects());
    // The plates under the four cells were 1, 2, 0 and 1: 4 in all, 2 after the first step, then
    // 1.
    EXPECT_EQ(1u, board->plates_left);
    // The later steps only widen rings over cells that no wave targets.
    StepUntilStill(*board);
    EXPECT_EQ(0, plate_effects()) << "steps that take no plate play nothing";
}

TEST_F(RemovalWaveTest, AColourBallHitByARayStartsItsWaveAndRaysMayStartRays) {
    // The row ball's ray meets a cross ball, whose rays meet a colour ball of
    // colour 2, whose wave takes the last 2.
    auto board = Play(4, 3, Full("e1d1/1112/11h2"));
    Click(*board, 0, 0);
    StepUntilStill(*board);
    // The top row falls to the row ray, column 2 below it to the cross ball's ray, and the 2s in
    // column 3 to the colour wave.
    EXPECT_EQ("gggg/11gg/11gg", Rows(*board));
}

TEST_F(RemovalWaveTest, AResetStopsTheRaysWhileWavesAndAReshuffleGoOnOverTheNewAttempt) {
    auto board = Play(4, 2, Full("e123/1234"));
    Click(*board, 0, 0);
    board->RemoveColor(3, 1);
    board->Reshuffle(1, 1, 1);
    ASSERT_FALSE(board->rays.empty());
    ASSERT_FALSE(board->waves.empty());
    ASSERT_TRUE(board->reshuffling);
    // Reset drops the rays, but the wave and the reshuffle carry over to the fresh board.
    board->Reset();
    EXPECT_TRUE(board->rays.empty());
    EXPECT_EQ(1u, board->waves.size());
    EXPECT_TRUE(board->reshuffling);
    RunUntil(*board, last_ + 1000);
    EXPECT_TRUE(board->waves.empty());
    EXPECT_FALSE(board->reshuffling);
    // The fresh board was S123/1234: the reshuffle put the balls it moved in
    // its place, and the wave took the 4 of the new attempt.
    EXPECT_EQ("S113/223g", Rows(*board));
}

class RandomPowerupTest : public RemovalTest {
protected:
    RandomPowerupTest() {
        lumotest::LoadPowerupKinds();
        // Each test starts with remove_rb:1 and rnd_bombs:0 in the process-wide set.
        lumo::PowerupSet::Instance()->Parse("remove_rb:1;rnd_bombs:0");
    }
    // Empties the set so that no later test inherits these power-ups.
    ~RandomPowerupTest() override { lumo::PowerupSet::Instance()->Parse(""); }

    // Looks up the functor registered under `name` and calls it; the test fails if none is
    // registered.
    static void Fire(const char* name) {
        core::ptr<core::Functor> functor = core::FunctorFactory::Instance()->Create(name);
        ASSERT_TRUE(functor) << name;
        (*functor)();
    }
};

TEST_F(RandomPowerupTest, RemoveRandomBlocksTakesCountRandomBallsByAWave) {
    auto board = Play(6, 4, Full(Filled(6, 4, '1')));
    // By 3100 remove_rb has charged, as the fill check below confirms.
    RunUntil(*board, 3100);
    lumo::PowerupSet* powerups = lumo::PowerupSet::Instance();
    ASSERT_EQ(1.0f, powerups->Find("remove_rb")->GetFill());
    NewEffects(*board);
    Fire("remove_random_blocks");
    ASSERT_EQ(1u, board->waves.size());
    const std::vector<std::string> started = NewEffects(*board);
    ASSERT_EQ(1u, started.size());
    EXPECT_EQ(0u, started[0].rfind("remove_rbs@", 0));
    EXPECT_LT(powerups->Find("remove_rb")->GetFill(), 1.0f) << "the power-up recharges";
    StepUntilStill(*board);
    const size_t removed = CountOf(Rows(*board), 'g');
    EXPECT_GE(removed, 1u);
    EXPECT_LE(removed, 3u) << "three picks, a cell drawn twice counting twice";
    // Each removed ball plays one effect whose name starts with remove_rb@.
    const std::vector<std::string> played = NewEffects(*board);
    EXPECT_EQ(removed, static_cast<size_t>(std::count_if(
                           played.begin(), played.end(),
                           [](const std::string& e) { return e.rfind("remove_rb@", 0) == 0; })));
}

TEST_F(RandomPowerupTest, PicksEndOnABoardWithFewerBallsThanTheCount) {
    auto board = Play(3, 2, Full("000/101"));
    // Five picks on a board with two balls: both balls go and the picking ends.
    board->RemoveRandomBalls(5);
    StepUntilStill(*board);
    EXPECT_EQ(".../g.g", Rows(*board));
    board->RemoveRandomBalls(0);
    EXPECT_EQ(1u, board->waves.size()) << "a count of 0 still runs a wave";
    StepUntilStill(*board);
    EXPECT_EQ(".../g.g", Rows(*board));
}

TEST_F(RandomPowerupTest, InsertRandomBombsReplacesBallsWithoutScoreEvenWhenLocked) {
    auto board = Play(2, 1, Full("12", "11"));
    RunUntil(*board, 200);
    NewEffects(*board);
    Fire("insert_random_bombs");
    const std::vector<std::string> started = NewEffects(*board);
    ASSERT_EQ(1u, started.size());
    EXPECT_EQ(0u, started[0].rfind("rnd_bombs@", 0));
    StepUntilStill(*board);
    EXPECT_EQ("SS", Rows(*board)) << "count 2 reaches both balls";
    for (int32_t x = 0; x < 2; ++x) {
        EXPECT_NE(nullptr, dynamic_cast<lumo::RemoveBlock*>(board->balls.At(x, 0).get()));
        EXPECT_FALSE(board->balls.At(x, 0)->locked);
    }
    // Turning balls into bombs scores nothing and takes no plate: Full put one plate under each of
    // the two cells.
    EXPECT_EQ(0u, board->score);
    EXPECT_EQ(2u, board->plates_left);
    std::vector<std::string> inserted = NewEffects(*board);
    // The picks come in random order, so the effects are sorted before comparing.
    std::sort(inserted.begin(), inserted.end());
    EXPECT_EQ((std::vector<std::string>{"insert_bomb@0,0", "insert_bomb@1,0"}), inserted);
}

TEST_F(RandomPowerupTest, AFunctorWithoutAnOwnedPowerupOrACountDoesNothing) {
    auto board = Play(2, 1, Full("12"));
    // Owned at level 1 but still charging: level 0 has no count.
    Fire("remove_random_blocks");
    // Dropping rnd_bombs from the set makes the second functor find it not owned.
    lumo::PowerupSet::Instance()->Parse("remove_rb:1");
    Fire("insert_random_bombs");
    EXPECT_TRUE(board->waves.empty());
    EXPECT_TRUE(NewEffects(*board).empty());
    const auto& lines = log_.Lines();
    EXPECT_NE(lines.end(),
              std::find(lines.begin(), lines.end(),
                        "Power-up remove_rb has no count at its level, nothing to fire"));
    EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(),
                                     "Power-up rnd_bombs is not owned, nothing to fire"));
}

TEST_F(RandomPowerupTest, TheFunctorsFollowTheLastLiveBoardThatPlaysEffects) {
    auto fired_on = [](lumo::Board& board) {
        // Clears the waves so that each check sees only the firing since the previous check.
        const bool fired = !board.waves.empty();
        board.waves.clear();
        return fired;
    };
    auto first = Play(2, 1, Full("12"));
    RunUntil(*first, 3100);
    Fire("remove_random_blocks");
    EXPECT_TRUE(fired_on(*first));

    {
        // A level preview: made quiet after it was built, then given a level.
        lumo::Board preview(22, 16);
        preview.quiet = true;
        preview.SetLevel(Full("12"));
        // Its reset restarted the player's power-ups.
        RunUntil(*first, last_ + 3100);
        Fire("remove_random_blocks");
        EXPECT_TRUE(fired_on(*first)) << "a quiet board takes no functor";

        // The newest live board that plays effects takes the functors away from the first.
        auto second = Play(2, 1, Full("12"));
        RunUntil(*second, last_ + 3100);
        Fire("remove_random_blocks");
        EXPECT_TRUE(fired_on(*second));
        EXPECT_FALSE(fired_on(*first));
    }
    // Leaving the block destroys the second board and the preview.
    RunUntil(*first, last_ + 3100);
    Fire("remove_random_blocks");
    EXPECT_TRUE(fired_on(*first)) << "the names went back to the board still alive";

    first.reset();
    // With no live board left, the factory creates neither functor.
    EXPECT_FALSE(core::FunctorFactory::Instance()->Create("remove_random_blocks"));
    EXPECT_FALSE(core::FunctorFactory::Instance()->Create("insert_random_bombs"));
}

TEST_F(RandomPowerupTest, ADetachedBoardHandsTheFunctorsBackAtOnce) {
    auto board = Play(2, 1, Full("12"));
    // A level preview that never gets a level.
    lumo::Board preview(22, 16);
    // Detach hands the names back while the preview still exists, so the first board keeps firing.
    preview.Detach();
    RunUntil(*board, 3100);
    Fire("remove_random_blocks");
    EXPECT_FALSE(board->waves.empty());
}

}  // namespace
}  // namespace boardtest
