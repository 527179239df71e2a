/*
 * Tests a single Powerup: how a token gives its kind and bought level, its price and options, and
 * how it charges over time. Charging starts only at Restart and walks the levels from 0 up to the
 * bought level. Each level takes the filling time its definition gives for that bought level, and
 * options come from the highest level already charged. ChargeTest drives the process-wide clock
 * through scripted ticks, so Update, Pause and Resume get game times as a frame would.
 */
#include "lumo/powerup.h"

#include <gtest/gtest.h>

#include <string>

#include "core/clock.h"
#include "fill_recorder.h"
#include "powerup_fixture.h"
#include "support/scripted_ticks.h"

namespace {

class PowerupTest : public ::testing::Test {
protected:
    void SetUp() override { lumotest::LoadPowerupKinds(); }
};

TEST_F(PowerupTest, TokensGiveTheKindAndABoughtLevelWithinIt) {
    struct Case {
        const char* token;
        const char* name;
        uint32_t max_level;
        const char* back;
    };
    // A token is kind, colon, bought level. The level is clamped to the kind's last one
    // (remove_row:7 gives 2), text reads 0, further parts are ignored, and an unknown kind leaves
    // the name empty. The level charging always starts at 0.
    const Case cases[] = {
        {"remove_row", "remove_row", 0, "remove_row:0"},
        {"remove_row:1", "remove_row", 1, "remove_row:1"},
        {"remove_row:7", "remove_row", 2, "remove_row:2"},
        {"remove_row:2:9", "remove_row", 2, "remove_row:2"},
        {"remove_row:x", "remove_row", 0, "remove_row:0"},
        {"remove_col:5", "remove_col", 1, "remove_col:1"},
        {"remove_block:3", "remove_block", 0, "remove_block:0"},
        {"nosuch:1", "", 0, ":0"},
        {"", "", 0, ":0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.token);
        lumo::Powerup powerup(c.token);
        EXPECT_EQ(powerup.GetName(), c.name);
        EXPECT_EQ(powerup.GetMaxLevel(), c.max_level);
        EXPECT_EQ(powerup.GetLevel(), 0u);
        EXPECT_EQ(powerup.ToToken(), c.back);
    }
}

TEST_F(PowerupTest, APowerupWithoutKindHasNoPriceOptionsOrCharge) {
    // Though its name is empty and the table holds a kind named "", this power-up has no kind:
    // SetMaxLevel is ignored, the price is 0, and no fill is published under "_fill".
    lumo::Powerup powerup("nosuch:1");
    powerup.SetMaxLevel(2);
    EXPECT_EQ(powerup.GetMaxLevel(), 0u);
    EXPECT_EQ(powerup.GetPrice(), 0u);
    lumotest::FillRecorder fill("_fill");
    powerup.Restart(0);
    powerup.Update(5000);
    EXPECT_EQ(powerup.GetFill(), 0.0f);
    EXPECT_EQ(powerup.GetOptions("count").type, core::Value::UNSET);
    EXPECT_TRUE(fill.values.empty());
}

TEST_F(PowerupTest, ANewPowerupStaysEmptyUntilItsFirstRestart) {
    lumo::Powerup powerup("remove_row:0");
    powerup.Update(5000);
    powerup.Pause(5000);
    powerup.Resume(9000);
    // Before the first Restart, updates, pauses and resumes leave the fill at 0 with no options.
    powerup.Update(20000);
    EXPECT_EQ(powerup.GetFill(), 0.0f);
    EXPECT_EQ(powerup.GetOptions("count").type, core::Value::UNSET);

    powerup.Restart(20000);
    powerup.Update(21000);
    // remove_row:0 charges level 0 for 9000 ms, so 1000 ms gives 1000/9000.
    EXPECT_FLOAT_EQ(powerup.GetFill(), 1000.0f / 9000);
}

TEST_F(PowerupTest, ThePriceIsThatOfTheBoughtLevel) {
    lumo::Powerup powerup("remove_row:1");
    // The price follows the bought level: 20 at level 1, 12 at level 0.
    EXPECT_EQ(powerup.GetPrice(), 20u);
    powerup.SetMaxLevel(0);
    EXPECT_EQ(powerup.GetPrice(), 12u);
}

// The game clock follows the scripted system timer; every charge step below
// reads it as the frame would.
class ChargeTest : public PowerupTest {
protected:
    // Moves the timer to start + at and runs a frame of the clock; gives the
    // game time. A second call for the same time is the same frame: the clock
    // is not updated again, since it would count a frame on a timer that
    // stood still.
    uint32_t At(uint32_t at) {
        if (at != last_at_) {
            last_at_ = at;
            ticks_.Set(start_ + at);
            core::Clock::Instance()->Update();
        }
        // Checks that the clock reads exactly start_ + at, so every step runs on a known game
        // time.
        EXPECT_EQ(core::Clock::Instance()->Now(), start_ + at);
        return core::Clock::Instance()->Now();
    }
    // Every millisecond from..to (both included) as a frame.
    void Frames(lumo::Powerup& powerup, uint32_t from, uint32_t to) {
        for (uint32_t at = from; at <= to; ++at) {
            powerup.Update(At(at));
        }
    }

    // The clock never runs backwards, so the test's time starts after its reading.
    uint32_t start_ = core::Clock::Instance()->Now() + 100000;
    // Declared after start_ so it is initialised from start_'s value.
    testsupport::ScriptedTicks ticks_{start_};
    // The all-ones start makes the first At call always update the clock.
    uint32_t last_at_ = 0xFFFFFFFF;
};

TEST_F(ChargeTest, LevelsChargeOneAfterAnotherWithTheBoughtLevelsTimes) {
    lumo::Powerup powerup("remove_row:2");
    powerup.Restart(At(0));

    struct Step {
        uint32_t at;
        uint32_t level;
        float fill;
        const char* count;  // nullptr: no usable level
    };
    // Bought level 2: level 0 takes 4000 ms, level 1 takes 5000 ms (4000 to 9000), level 2 takes
    // 3000 ms (9000 to 12000). count is level 0's "1" from 4000, "2" from 9000 and "3" once level
    // 2 is charged; after that the fill stays full.
    const Step steps[] = {
        {1, 0, 1.0f / 4000, nullptr}, {2000, 0, 0.5f, nullptr}, {3999, 0, 3999.0f / 4000, nullptr},
        {4000, 1, 0.0f, "1"},         {6000, 1, 0.4f, "1"},     {9000, 2, 0.0f, "2"},
        {10000, 2, 1.0f / 3, "2"},    {12000, 2, 1.0f, "3"},    {14000, 2, 1.0f, "3"},
    };
    uint32_t done = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.at);
        // Every millisecond between steps is a frame, so a level change lands on its exact time.
        Frames(powerup, done + 1, step.at);
        done = step.at;
        EXPECT_EQ(powerup.GetLevel(), step.level);
        EXPECT_FLOAT_EQ(powerup.GetFill(), step.fill);
        const core::Value count = powerup.GetOptions("count");
        EXPECT_EQ(count.ToString(), step.count == nullptr ? "" : step.count);
        EXPECT_EQ(count.type, step.count == nullptr ? core::Value::UNSET : core::Value::STRING);
    }
}

TEST_F(ChargeTest, ALowerBoughtLevelChargesWithItsOwnTimes) {
    lumo::Powerup powerup("remove_row:1");
    powerup.Restart(At(0));
    // Bought level 1: level 0 takes 6000 ms and level 1 takes 7000 ms, so the charge is full at
    // 13000, with level 1's count "2".
    Frames(powerup, 1, 5999);
    EXPECT_EQ(powerup.GetLevel(), 0u);
    Frames(powerup, 6000, 6000);
    EXPECT_EQ(powerup.GetLevel(), 1u);
    Frames(powerup, 6001, 12999);
    EXPECT_LT(powerup.GetFill(), 1.0f);
    Frames(powerup, 13000, 13000);
    EXPECT_EQ(powerup.GetFill(), 1.0f);
    EXPECT_EQ(powerup.GetOptions("count").ToString(), "2");
}

TEST_F(ChargeTest, APauseStopsTheChargeUntilTheResume) {
    lumo::Powerup powerup("remove_row:2");
    powerup.Restart(At(0));

    enum Call { kNone, kPause, kResume };
    struct Step {
        uint32_t at;
        Call call;  // made at that time, after the frame
        uint32_t level;
        float fill;
    };
    // Level 1 starts at 4000 and has 1000 of its 5000 ms by the pause. It needs 4000 more after
    // the resume at 8000, so it ends at 12000. Level 2 is half done at 13500; the 500 ms pause
    // moves its end from 15000 to 15500.
    const Step steps[] = {
        {5000, kPause, 1, 0.2f},
        {6000, kNone, 1, 0.2f},
        {8000, kResume, 1, 0.2f},
        {8000, kResume, 1, 0.2f},  // a second resume changes nothing
        {10000, kNone, 1, 0.6f},
        {11999, kNone, 1, 4999.0f / 5000},
        {12000, kNone, 2, 0.0f},
        {13500, kPause, 2, 0.5f},
        {13500, kPause, 2, 0.5f},
        {14000, kResume, 2, 0.5f},
        {15499, kNone, 2, 2999.0f / 3000},
        {15500, kNone, 2, 1.0f},
    };
    uint32_t done = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.at);
        // A step at the same time as the one before runs no frame, so its call acts on the same
        // frame.
        if (step.at > done) {
            Frames(powerup, done + 1, step.at);
            done = step.at;
        }
        if (step.call == kPause) {
            powerup.Pause(At(step.at));
        } else if (step.call == kResume) {
            powerup.Resume(At(step.at));
        }
        EXPECT_EQ(powerup.GetLevel(), step.level);
        EXPECT_FLOAT_EQ(powerup.GetFill(), step.fill);
    }
}

TEST_F(ChargeTest, TheFillIsPublishedWhileCharging) {
    // recolor:1: level 0 takes 3000 ms (the second time of its list) and level 1, which has no
    // list, takes 1000 ms.
    lumo::Powerup powerup("recolor:1");
    lumotest::FillRecorder fill("recolor_fill");
    powerup.Restart(At(0));
    for (uint32_t at = 500; at <= 5000; at += 500) {
        powerup.Update(At(at));
    }
    // The 0 from Restart, sixths at each 500 ms of level 0, then 0, 0.5 and 1 for level 1. The
    // updates at 4500 and 5000 publish nothing once the charge is full.
    const std::vector<float> expected = {0.0f,     1.0f / 6, 2.0f / 6, 3.0f / 6, 4.0f / 6,
                                         5.0f / 6, 0.0f,     0.5f,     1.0f};
    ASSERT_EQ(fill.values.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(fill.values[i], expected[i]) << i;
        EXPECT_EQ(fill.types[i], core::Value::FLOAT) << i;
    }

    // A paused power-up publishes nothing either.
    powerup.Restart(At(5000));
    powerup.Pause(At(5100));
    const size_t published = fill.values.size();
    powerup.Update(At(5500));
    EXPECT_EQ(fill.values.size(), published);
}

TEST_F(ChargeTest, ALevelSoldWhileChargingEndsTheCharge) {
    lumo::Powerup powerup("remove_row:2");
    powerup.Restart(At(0));
    // Level 2 starts at 9000, so at 9500 it is charging.
    Frames(powerup, 1, 9500);
    ASSERT_EQ(powerup.GetLevel(), 2u);
    // Lowering the bought level leaves level 2 charging with its 3000 ms, so it is full at 12000.
    powerup.SetMaxLevel(1);
    // The level charging keeps its period; when it completes, the charge ends there.
    Frames(powerup, 9501, 12000);
    EXPECT_EQ(powerup.GetLevel(), 2u);
    EXPECT_EQ(powerup.GetFill(), 1.0f);
}

}  // namespace
