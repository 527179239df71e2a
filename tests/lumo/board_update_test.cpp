/*
 * Tests a board's update and end-of-level logic: running out of time, the time bonus of a won
 * level counted into the score in steps with figures drawn beside a shrinking bar, pauses, falling
 * balls and placeholders, and the plate counters. Tests move the fixture clock with At or RunUntil
 * and read board fields, the values the board publishes to the Context ("game_time_progress",
 * "game_time") and the effects in the EffectLayer. UpdateTest adds PlayCounted, which puts the two
 * bonus animation settings in place before the board is made, and OnePlate gives a level that a
 * single click wins.
 */
#include "core/context.h"
#include "effects/effect_layer.h"
#include "game/users.h"
#include "lumo/board_fixture.h"
#include "lumo/powerup_set.h"
#include "powerup_fixture.h"

namespace boardtest {
namespace {

// Four by two cells, none of them emitters, with one plate at (0, 0); a click there removes the
// three 1 balls of the top row and so clears the only plate.
core::ptr<lumo::Level> OnePlate(const std::string& seconds) {
    return MakeLevel({{"time_limit", seconds},
                      {"map", Map({"1111/1111", "0000/0000", "1000/0000", "1113/2232"})}});
}

class UpdateTest : public BoardTest {
protected:
    // A one-plate level of that many seconds, whose time bonus is counted in
    // ten steps over `length` ms, played until `t` ms; a click on (0, 0) wins it.
    std::unique_ptr<lumo::Board> PlayCounted(const std::string& seconds, uint32_t t,
                                             uint32_t length = 1000) {
        Setting("bonus_animation_length", length);
        Setting("bonus_animation_emissions_count", 10);
        auto board = Play(4, 2, OnePlate(seconds));
        RunUntil(*board, t);
        return board;
    }
};

// The fraction of the time bar still filled is read this way, from the value the board published
// to the shared Context.
float Published(const char* key) {
    return core::Context::Instance()->Get(key).AsFloat();
}

TEST_F(UpdateTest, TheLevelIsLostOneMillisecondPastItsLimitAndStaysLost) {
    // A loss leaves the count's start at 0, so the count's time is the clock's
    // reading. On the frame where that equals the count's length, a negative
    // time left would bring the bar to exactly 0 and show a "0" figure; the
    // wrapped one keeps it below 0.
    const uint32_t on_the_length = 2500;
    auto board = PlayCounted("1", 1000, start_ + on_the_length);
    EXPECT_EQ(1000u, board->game_time);
    EXPECT_FALSE(board->finished);
    // At exactly 1000 ms the one-second limit is reached but not passed: nothing is left, yet the
    // level goes on.
    EXPECT_EQ(0u, board->time_left);
    At(1001);
    board->Update();
    EXPECT_TRUE(board->finished);
    EXPECT_FALSE(board->won);
    // Clearing the last plate afterwards does not turn the loss into a win.
    board->RemoveBall(0, 0, false);
    board->CheckComplete();
    EXPECT_FALSE(board->won);
    // A lost level has no time left to count, so bonus_left stays 0.
    EXPECT_EQ(0u, board->bonus_left);
    // From the next frame on the bar stays empty and no bonus figure shows,
    // however long the lost level stands.
    for (const uint32_t t : {1011u, 1500u, on_the_length, 6000u, 60000u, 300000u, 660000u}) {
        At(t);
        board->Update();
        EXPECT_EQ(0.0f, Published("game_time_progress")) << t;
        EXPECT_TRUE(LayerEffects().empty()) << t;
    }
}

TEST_F(UpdateTest, AZeroTimeLimitLosesAtTheFirstPlayedMillisecondWithoutDividingByZero) {
    auto board = Play(4, 2, OnePlate("0"));
    At(1);
    board->Update();
    EXPECT_TRUE(board->finished);
    EXPECT_FALSE(board->won);
    // With a 0 s limit the bar's fraction would divide by the limit; the test expects a plain 0.
    EXPECT_EQ(0.0f, Published("game_time_progress"));
}

TEST_F(UpdateTest, TheWinCountsTheRemainingTimeIntoTheScoreOnce) {
    auto board = PlayCounted("60", 15000);
    Click(*board, 0, 0);
    EXPECT_TRUE(board->finished);
    EXPECT_TRUE(board->won);
    // The win at 15000 of a 60000 ms limit leaves 45000 ms; bonus_left holds the 7500 they are
    // worth, and the 30 in the score comes from the click alone.
    EXPECT_EQ(7500u, board->bonus_left);
    EXPECT_EQ(30u, board->score);
    const uint32_t bonus_start = board->bonus_start_time;
    At(15005);
    board->CheckComplete();
    EXPECT_EQ(bonus_start, board->bonus_start_time) << "a second check changes nothing";

    const size_t layer_before = effects::EffectLayer::Instance()->Count();
    At(15010);
    // The first of ten steps over 1000 ms pays one tenth, 750; the bar shows 45000 × (1 − 10/1000)
    // = 44550 ms of 60000, which is 1 − 15450/60000.
    board->Update();
    EXPECT_EQ(30u + 750, board->score);
    EXPECT_NEAR(1.0f - 15450.0f / 60000.0f, Published("game_time_progress"), 1e-5f);
    // By 17000 the 1000 ms count is over: all 7500 is paid, one figure was drawn per step, and the
    // bar is empty.
    RunUntil(*board, 17000);
    EXPECT_EQ(30u + 7500, board->score);
    EXPECT_EQ(layer_before + 10, effects::EffectLayer::Instance()->Count());
    EXPECT_EQ(0.0f, Published("game_time_progress"));
    EXPECT_EQ(15000u, board->game_time) << "the clock stops at the win";
}

TEST_F(UpdateTest, TheBonusFiguresFollowTheShrinkingBarDownToItsFoot) {
    auto board = PlayCounted("60", 15000);
    Click(*board, 0, 0);
    RunUntil(*board, 17000);
    const std::vector<DrawnEffect> figures = LayerEffects();
    ASSERT_EQ(10u, figures.size());
    // The first two at 10 and 120 ms into the count, with the bar at
    // 0.75 × (1 − 0.01) and 0.75 × (1 − 0.12) of its height.
    EXPECT_NEAR(545.0f - 490.0f * 0.7425f, figures[0].y, 0.01f);
    EXPECT_NEAR(545.0f - 490.0f * 0.66f, figures[1].y, 0.01f);
    // All figures share x 730, and each later one lies lower (larger y) as the bar shrinks.
    for (size_t i = 0; i < figures.size(); ++i) {
        EXPECT_EQ("bonus_score", figures[i].name) << i;
        EXPECT_FLOAT_EQ(730.0f, figures[i].x) << i;
        if (i > 0) {
            EXPECT_GT(figures[i].y, figures[i - 1].y) << i;
        }
    }
    EXPECT_NEAR(545.0f, figures.back().y, 0.01f) << "the last one when the bar is empty";
}

TEST_F(UpdateTest, AWinOnTheLimitsLastMillisecondCountsItsEmptyBonusOnce) {
    auto board = PlayCounted("1", 1000);
    Click(*board, 0, 0);
    ASSERT_TRUE(board->won);
    EXPECT_EQ(0u, board->bonus_left);
    // The count still runs its ten steps, each paying 0, and frames long after it pay and draw
    // nothing more.
    RunUntil(*board, 11000);
    EXPECT_EQ(30u, board->score);
    // Each step shows its 0 at the foot of the empty bar, and then the count
    // is over.
    const std::vector<DrawnEffect> figures = LayerEffects();
    EXPECT_EQ(10u, figures.size());
    for (const DrawnEffect& figure : figures) {
        EXPECT_FLOAT_EQ(545.0f, figure.y);
    }
    EXPECT_EQ(0.0f, Published("game_time_progress"));
}

TEST_F(UpdateTest, WithoutStepsOrLengthTheBonusIsPaidAtOnce) {
    // A length of 0 or a step count of 0 leaves nothing to spread the bonus over, so it is paid
    // whole; the extra check and frames must not pay it twice.
    for (const auto& [length, count] : {std::pair<uint32_t, uint32_t>{1000, 0}, {0, 10}}) {
        Setting("bonus_animation_length", length);
        Setting("bonus_animation_emissions_count", count);
        auto board = Play(4, 2, OnePlate("60"));
        // The clock runs on across cases, so times are taken from last_.
        RunUntil(*board, last_ + 15000);
        Click(*board, 0, 0);
        RunUntil(*board, last_ + 2000);
        board->CheckComplete();
        RunUntil(*board, last_ + 100);
        EXPECT_EQ(30u + 7500, board->score) << length << " " << count;
    }
}

TEST_F(UpdateTest, APauseStopsTheClockButNotTheFallingBalls) {
    auto board = Play(1, 4,
                      MakeLevel({{"time_limit", "60"},
                                 {"map", Map({"1/1/1/1", "0/0/0/0", "0/0/0/0", "1/0/0/0"})}}));
    RunUntil(*board, 1000);
    EXPECT_EQ(1000u, core::Context::Instance()->Get("game_time").AsUInt32());
    board->Pause();
    RunUntil(*board, 6000);
    // A second Pause while paused must not restart the pause: the Resume at 11000 counts all 10000
    // ms from 1000.
    board->Pause();
    RunUntil(*board, 11000);
    EXPECT_EQ(1000u, core::Context::Instance()->Get("game_time").AsUInt32());
    board->Resume();
    EXPECT_EQ(10000u, board->paused_total);
    RunUntil(*board, 11010);
    // 10 ms after the resume the clock reads 1010, the paused 10000 ms left out.
    EXPECT_EQ(1010u, board->game_time);

    auto falling =
        Play(1, 4, MakeLevel({{"map", Map({"1/1/1/1", "0/0/0/0", "0/0/0/0", "1/0/0/0"})}}));
    falling->Pause();
    RunUntil(*falling, last_ + 500);
    EXPECT_EQ("./././1", Rows(*falling));
}

TEST_F(UpdateTest, APauseHoldsThePowerupsAndTheResumeReadsThePlayersPowerupsAgain) {
    lumotest::LoadPowerupKinds();
    game::Users::Instance()->Add(core::ptr<game::User>(new game::User("pat")));
    game::User& pat = *game::Users::Instance()->GetSelected();
    pat.GetOptions().Set("powerups", core::Value("remove_col:0"));
    lumo::PowerupSet* powerups = lumo::PowerupSet::Instance();
    auto board = Play(4, 2, OnePlate("60"));
    const core::ptr<lumo::Powerup> column = powerups->Find("remove_col");
    ASSERT_TRUE(column);
    RunUntil(*board, 500);
    EXPECT_FLOAT_EQ(0.5f, column->GetFill());
    board->Pause();
    // The player's list changes during the pause; the powerup set sees it only once Resume reads
    // it again.
    pat.GetOptions().Set("powerups", core::Value("remove_col:0;recolor:0"));
    RunUntil(*board, 1500);
    EXPECT_FLOAT_EQ(0.5f, column->GetFill()) << "no charging while paused";
    EXPECT_FALSE(powerups->Find("recolor"));
    board->Resume();
    EXPECT_TRUE(powerups->Find("recolor")) << "the player's power-ups are read again";
    RunUntil(*board, 1750);
    // Charging runs from 0 to 500 and from 1500 to 1750, 750 ms in all, at the 0.5 per 500 ms seen
    // above.
    EXPECT_FLOAT_EQ(0.75f, column->GetFill()) << "the paused second does not count";
    // The user and the powerup set are cleared so later tests do not see this player's power-ups.
    game::Users::Destroy();
    powerups->Parse("");
}

TEST_F(UpdateTest, FallStepsComeStrictlyAfterTheirPeriodAndBallsSlideInBetween) {
    auto board = Play(1, 3, MakeLevel({{"map", Map({"1/1/1", "0/0/0", "0/0/0", "1/0/0"})}}));
    // Half of the 50 ms period in, the ball and the board's fall offsets are half a cell.
    At(25);
    board->Update();
    EXPECT_FLOAT_EQ(0.5f * kCell, board->balls.At(0, 0)->offset_y);
    EXPECT_FLOAT_EQ(0.5f * kCell, board->fall_offset_y);
    EXPECT_FLOAT_EQ(0.5f * kCell, board->fall_offset_x);
    EXPECT_TRUE(board->falling);
    At(50);
    board->Update();
    EXPECT_EQ("1/./.", Rows(*board)) << "exactly one period: still sliding";
    EXPECT_FLOAT_EQ(kCell, board->balls.At(0, 0)->offset_y);
    At(51);
    board->Update();
    // One millisecond past the period the step happens, and the ball's offset and the board's go
    // back to 0.
    EXPECT_EQ("./1/.", Rows(*board));
    EXPECT_EQ(0.0f, board->balls.At(0, 1)->offset_y);
    EXPECT_EQ(0.0f, board->fall_offset_y);
}

TEST_F(UpdateTest, PlaceholdersBlockTheirCellsForTheFallDelay) {
    Setting("fall_delay", 200);
    auto board = Play(4, 2, OnePlate("60"));
    board->plates_left = 5;  // keeps the level open after the click
    // Together with plates_left, a plate left on (3, 1) keeps the cleared (0, 0) from ending the
    // level, so the placeholders can be watched.
    board->cells.At(3, 1).plates = 1;
    Click(*board, 0, 0);
    RunUntil(*board, 180);
    // At 180 ms the three cleared cells still hold placeholders; by 240, past the 200 ms delay,
    // they are empty.
    EXPECT_EQ("ggg3/2232", Rows(*board));
    RunUntil(*board, 240);
    EXPECT_EQ("...3/2232", Rows(*board));
}

TEST_F(UpdateTest, ABallDropIsPlayedOncePerStepInWhichBallsCameToRest) {
    auto board =
        Play(1, 4, MakeLevel({{"map", Map({"1/1/1/1", "0/0/0/0", "0/0/0/0", "1/1/0/0"})}}));
    RunUntil(*board, 60);
    EXPECT_TRUE(NewEffects(*board).empty()) << "both balls fell on";
    RunUntil(*board, 120);
    // Both balls come to rest in the same step, and that step plays a single drop.
    EXPECT_EQ((std::vector<std::string>{"ball_drop@0,0"}), NewEffects(*board));
    RunUntil(*board, 300);
    EXPECT_TRUE(NewEffects(*board).empty());
    EXPECT_FALSE(board->falling);
}

TEST_F(UpdateTest, PlateRatioCountsPlainExistingCellsOnly) {
    struct Case {
        std::string cells, emitters, plates;
        float ratio;
        bool cleared;
    };
    const Case cases[] = {
        {"11/11", "00/00", "10/00", 0.25f, false},
        {"11/11", "11/11", "11/11", 0.0f, false},  // all emitters: nothing counted
        {"00/00", "00/00", "11/11", 0.0f, true},   // nothing exists
        {"11/11", "10/00", "10/00", 0.0f, false},  // the plate lies on an emitter
    };
    for (const Case& c : cases) {
        auto board = Play(2, 2, MakeLevel({{"map", Map({c.cells, c.emitters, c.plates})}}));
        // One plate on four plain existing cells gives 0.25; cells that are emitters or do not
        // exist count neither above nor below.
        EXPECT_EQ(c.ratio, board->GetPlateRatio())
            << c.cells << " " << c.emitters << " " << c.plates;
        EXPECT_EQ(c.cleared, board->AllPlatesCleared())
            << c.cells << " " << c.emitters << " " << c.plates;
    }
}

TEST_F(UpdateTest, ClearingPlatesCollectsTheTokenCountAndLeavesTheCounter) {
    auto board =
        Play(2, 2, MakeLevel({{"tokens10_count", "2"}, {"map", Map({"11/11", "00/00", "12/00"})}}));
    // collected_token_value takes the token count, 2, not 2 × 10, and plates_left keeps its 3
    // while AllPlatesCleared already holds.
    board->ClearPlates();
    EXPECT_EQ(2u, board->collected_token_value);
    EXPECT_EQ(3u, board->plates_left);
    EXPECT_TRUE(board->AllPlatesCleared());
}

}  // namespace
}  // namespace boardtest
