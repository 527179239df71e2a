#include "platform/frame_counter.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "recording_platform.h"
#include "support/scripted_ticks.h"

namespace {

constexpr uint32_t kStart = 100000;

class FrameCounterTest : public ::testing::Test {
protected:
    void SetUp() override { recorder_.ticks = &ticks_; }

    // Ticks `count` frames, each followed by `work` milliseconds of frame work;
    // returns the sleep of each tick (0 for none).
    std::vector<uint32_t> RunFrames(platform::FrameCounter& counter, int count, uint32_t work) {
        std::vector<uint32_t> slept;
        for (int i = 0; i < count; ++i) {
            const size_t before = recorder_.sleeps.size();
            counter.Tick();
            slept.push_back(recorder_.sleeps.size() > before ? recorder_.sleeps.back() : 0);
            ticks_.Advance(work);
        }
        return slept;
    }

    testsupport::ScriptedTicks ticks_{kStart};
    platformtest::RecordingPlatform& recorder_ = platformtest::InstalledRecorder();
};

struct PacingCase {
    std::string name;
    uint32_t min_interval;
    uint32_t work;
    // How late each sleep ends.
    uint32_t oversleep;
    std::vector<uint32_t> sleeps;
};

void PrintTo(const PacingCase& c, std::ostream* os) {
    *os << c.name;
}

class FrameCounterPacingTest : public FrameCounterTest,
                               public ::testing::WithParamInterface<PacingCase> {};

TEST_P(FrameCounterPacingTest, SleepsAwayTheRestOfTheInterval) {
    const PacingCase& c = GetParam();
    platform::FrameCounter counter;
    counter.SetMinInterval(c.min_interval);
    recorder_.oversleep = c.oversleep;
    EXPECT_EQ(RunFrames(counter, static_cast<int>(c.sleeps.size()), c.work), c.sleeps);
}

const PacingCase kPacingCases[] = {
    // Every short frame is held back, not only every second one.
    {"ShortFramesSleepEachTime", 10, 3, 0, {0, 7, 7, 7, 7}},
    {"InactiveLimit", 66, 5, 0, {0, 61, 61, 61}},
    {"NoLimitNeverSleeps", 0, 3, 0, {0, 0, 0, 0}},
    {"FrameOfExactlyTheIntervalDoesNotSleep", 10, 10, 0, {0, 0, 0, 0}},
    {"LongFramesDoNotSleep", 10, 25, 0, {0, 0, 0, 0}},
    // Otherwise every late wake would stretch its frame past the interval.
    {"LateWakeComesOffTheNextSleep", 10, 3, 2, {0, 7, 5, 5, 5}},
    // A wake later than a whole interval is not made up with a burst of frames.
    {"WakeLaterThanTheIntervalSkipsOneSleepOnly", 10, 3, 12, {0, 7, 0, 7, 0}},
};

INSTANTIATE_TEST_SUITE_P(Limits, FrameCounterPacingTest, ::testing::ValuesIn(kPacingCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(FrameCounterTest, LimitOfOneHundredGivesOneHundredFramesPerSecond) {
    for (const uint32_t oversleep : {0u, 2u}) {
        SCOPED_TRACE("oversleep " + std::to_string(oversleep));
        recorder_.oversleep = oversleep;
        platform::FrameCounter counter;
        counter.SetMinInterval(1000 / 100);
        RunFrames(counter, 200, 3);
        // The second window of 100 frames spans exactly one second.
        EXPECT_FLOAT_EQ(counter.GetFps(), 100.0f);
        EXPECT_NEAR(counter.GetAverageFps(), 100.0f, 1.0f);
    }
}

TEST_F(FrameCounterTest, WindowRateChangesOnlyEveryHundredTicks) {
    platform::FrameCounter counter;
    RunFrames(counter, 99, 5);
    EXPECT_EQ(counter.GetFps(), 0.0f);
    RunFrames(counter, 1, 5);
    // From construction to the 100th tick: 99 gaps of 5 ms.
    EXPECT_FLOAT_EQ(counter.GetFps(), 100 * 1000.0f / 495);
    RunFrames(counter, 99, 10);
    EXPECT_FLOAT_EQ(counter.GetFps(), 100 * 1000.0f / 495);
    RunFrames(counter, 1, 10);
    EXPECT_FLOAT_EQ(counter.GetFps(), 100 * 1000.0f / (5 + 99 * 10));
}

TEST_F(FrameCounterTest, TicksWithoutTimePassingKeepTheRates) {
    platform::FrameCounter counter;
    RunFrames(counter, 100, 0);  // a whole window inside one millisecond
    EXPECT_EQ(counter.GetFps(), 0.0f);
    EXPECT_EQ(counter.GetAverageFps(), 0.0f);

    ticks_.Advance(50);
    counter.Tick();
    EXPECT_FLOAT_EQ(counter.GetAverageFps(), 101 * 1000.0f / 50);
    counter.Tick();  // same millisecond again: the average stays
    EXPECT_FLOAT_EQ(counter.GetAverageFps(), 102 * 1000.0f / 50);
}

TEST_F(FrameCounterTest, ResetRestartsTheAverage) {
    platform::FrameCounter counter;
    RunFrames(counter, 10, 1);
    EXPECT_FLOAT_EQ(counter.GetAverageFps(), 10 * 1000.0f / 9);
    ticks_.Advance(100);
    counter.Reset();
    ticks_.Advance(20);
    counter.Tick();
    EXPECT_FLOAT_EQ(counter.GetAverageFps(), 1 * 1000.0f / 20);
}

}  // namespace
