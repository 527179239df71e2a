/*
 * Tests IntervalTimer against scripted system ticks that start at 10000: a timer starts at the
 * current tick, Elapsed and Remaining measure from there, Tick reports whether the period has
 * passed and on a hit restarts at the tick tested, and a tick argument of 0 means the current
 * tick.
 */
#include "core/interval_timer.h"

#include <gtest/gtest.h>

#include "support/scripted_ticks.h"

namespace {

class IntervalTimerTest : public ::testing::Test {
protected:
    testsupport::ScriptedTicks ticks_{10000};
};

TEST_F(IntervalTimerTest, StartsAtTheCurrentSystemTime) {
    core::IntervalTimer timer(100);
    ticks_.Advance(30);
    EXPECT_EQ(timer.Elapsed(), 30u);
    EXPECT_EQ(timer.Remaining(), 70u);
    EXPECT_FALSE(timer.IsElapsed());

    // A timer built without a period counts as already elapsed.
    core::IntervalTimer no_period;
    EXPECT_EQ(no_period.Elapsed(), 0u);
    EXPECT_TRUE(no_period.IsElapsed());
}

TEST_F(IntervalTimerTest, ZeroPeriodFiresOnEveryTest) {
    core::IntervalTimer timer(0);
    EXPECT_TRUE(timer.Tick());
    EXPECT_TRUE(timer.Tick());
    EXPECT_TRUE(timer.IsElapsed());
    EXPECT_EQ(timer.Remaining(), 0u);
}

TEST_F(IntervalTimerTest, RemainingIsZeroAtAndAfterThePeriod) {
    core::IntervalTimer timer(100);
    EXPECT_EQ(timer.Remaining(10099), 1u);
    // Remaining is 0 once the period ends and does not go below it.
    EXPECT_EQ(timer.Remaining(10100), 0u);
    EXPECT_EQ(timer.Remaining(10250), 0u);
    EXPECT_FALSE(timer.IsElapsed(10099));
    EXPECT_TRUE(timer.IsElapsed(10100));
}

TEST_F(IntervalTimerTest, TickRestartsAtTheTimeOfTheTest) {
    core::IntervalTimer timer(100);
    EXPECT_FALSE(timer.Tick(10099));
    EXPECT_EQ(timer.Elapsed(10099), 99u);  // a miss leaves the start alone
    // A late test shifts the next period: it ends at 10230, not at 10200.
    EXPECT_TRUE(timer.Tick(10130));
    EXPECT_FALSE(timer.Tick(10200));
    EXPECT_TRUE(timer.Tick(10230));
}

TEST_F(IntervalTimerTest, ZeroMeansNowEverywhere) {
    core::IntervalTimer timer(100);
    timer.Restart(5);
    ticks_.Set(50);
    EXPECT_EQ(timer.Elapsed(), 45u);
    timer.Restart(0);
    EXPECT_EQ(timer.Elapsed(), 0u);
    ticks_.Set(150);
    // Tick(0) tests at the current tick 150 and restarts there, so Elapsed(150) is 0.
    EXPECT_TRUE(timer.Tick(0));
    EXPECT_EQ(timer.Elapsed(150), 0u);
}

TEST_F(IntervalTimerTest, MeasuresAcrossTheTimerWrap) {
    ticks_.Set(0xFFFFFFF0u);
    core::IntervalTimer timer(0x30);
    ticks_.Set(0x10);
    // Elapsed is an unsigned difference, so from 0xFFFFFFF0 to 0x10 it wraps to 0x20.
    EXPECT_EQ(timer.Elapsed(), 0x20u);
    EXPECT_EQ(timer.Remaining(), 0x10u);
    EXPECT_FALSE(timer.Tick());
    ticks_.Set(0x20);
    EXPECT_TRUE(timer.Tick());
}

}  // namespace
