#include "core/clock.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/scripted_ticks.h"

namespace {

struct Reading {
    uint32_t raw;           // the system timer at the update
    uint32_t expected_now;  // the game time that update gives
};

struct ClockCase {
    std::string name;
    uint32_t start;  // the system timer when the clock is made
    std::vector<Reading> readings;
};

void PrintTo(const ClockCase& c, std::ostream* os) {
    *os << c.name;
}

class ClockTest : public ::testing::TestWithParam<ClockCase> {
protected:
    void TearDown() override { core::Clock::Destroy(); }
};

TEST_P(ClockTest, FollowsTheSystemTimerFrameByFrame) {
    const ClockCase& c = GetParam();
    testsupport::ScriptedTicks ticks(c.start);
    core::Clock::Destroy();
    core::Clock* clock = core::Clock::Instance();
    EXPECT_EQ(clock->Now(), c.start);

    for (size_t i = 0; i < c.readings.size(); ++i) {
        SCOPED_TRACE("update " + std::to_string(i + 1));
        ticks.Set(c.readings[i].raw);
        clock->Update();
        EXPECT_EQ(clock->Now(), c.readings[i].expected_now);
    }
}

const ClockCase kClockCases[] = {
    // Frames between two changes advance by the estimated step; the change
    // 1000 -> 1016 over three frames raises the step to 2, seen afterwards.
    {"CoarseTimerSpreadOverFrames",
     1000,
     {{1000, 1000}, {1000, 1001}, {1000, 1002}, {1016, 1016}, {1016, 1018}, {1016, 1020}}},
    // The extrapolation passed the next reading (1004 > 1002): hold, never go
    // back; the step stays 1 although 2 ms over 5 frames estimates 0.
    {"HoldsWhenExtrapolationRanAhead",
     1000,
     {{1000, 1000},
      {1000, 1001},
      {1000, 1002},
      {1000, 1003},
      {1000, 1004},
      {1002, 1004},
      {1002, 1004},
      {1002, 1004},
      {1002, 1005}}},
    // The step climbs by one per change (2, 3, 4), then drops by one only.
    {"StepMovesOneAtATime",
     1000,
     {{1010, 1010},
      {1020, 1020},
      {1030, 1030},
      {1030, 1034},
      {1031, 1034},
      {1031, 1034},
      {1031, 1037}}},
    {"TimerGoingBackKeepsTheTime", 5000, {{5000, 5000}, {4990, 5000}, {4990, 5000}}},
    // Across the 32-bit wrap the timer's new small readings lie ahead.
    {"JumpsAcrossTheWrap",
     0xFFFFFFF0u,
     {{0xFFFFFFF0u, 0xFFFFFFF0u}, {0xFFFFFFF8u, 0xFFFFFFF8u}, {0x8u, 0x8u}, {0x8u, 0xBu}}},
    {"ExtrapolatesAcrossTheWrap",
     0xFFFFFFFEu,
     {{0xFFFFFFFEu, 0xFFFFFFFEu},
      {0xFFFFFFFEu, 0xFFFFFFFFu},
      {0xFFFFFFFEu, 0x0u},
      {0xFFFFFFFEu, 0x1u},
      {0x3u, 0x3u}}},
};

INSTANTIATE_TEST_SUITE_P(Readings, ClockTest, ::testing::ValuesIn(kClockCases),
                         [](const auto& info) { return info.param.name; });

TEST(ClockNowTest, DoesNotReadTheTimerBetweenUpdates) {
    testsupport::ScriptedTicks ticks(500);
    core::Clock::Destroy();
    core::Clock* clock = core::Clock::Instance();
    ticks.Set(900);
    EXPECT_EQ(clock->Now(), 500u);
    clock->Update();
    EXPECT_EQ(clock->Now(), 900u);
    core::Clock::Destroy();
}

}  // namespace
