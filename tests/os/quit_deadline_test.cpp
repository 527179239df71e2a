/*
 * Checks os::QuitDeadline, which keeps the clock reading taken at the quit signal and judges a
 * later reading against it. Own time is the first value less the second, counted since the signal,
 * and must stay under 2 s. Time spent waiting is the second value, counted since the signal, and
 * must stay under 30 s.
 */
#include "os/quit_deadline.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// The readings are in nanoseconds, so kMs turns milliseconds into them.
constexpr int64_t kMs = 1000000;

struct JudgedCase {
    const char* what;
    os::QuitClockReading at_signal;
    os::QuitClockReading now;
    os::QuitVerdict verdict;
};

// The game's own time since the signal counts towards 2 s, its waiting for
// files since the signal towards 30 s, each on its own; what came before the
// signal counts towards neither.
TEST(QuitDeadlineTest, JudgesTheTimeSinceTheSignal) {
    using os::QuitVerdict;
    // For example, "a save, then a hang" has own time (10000 − 7500) − 0 = 2500 ms ≥ 2000, so it
    // is past the deadline. In "both run out" both limits are reached, and the file-work verdict
    // wins.
    const JudgedCase cases[] = {
        {"just signalled", {5000 * kMs, 0}, {5000 * kMs, 0}, QuitVerdict::kWait},
        {"own time short of 2 s", {5000 * kMs, 0}, {6999 * kMs, 0}, QuitVerdict::kWait},
        {"own time at 2 s", {5000 * kMs, 0}, {7000 * kMs, 0}, QuitVerdict::kPastDeadline},
        {"a slow save: 9 s of 10 waiting", {0, 0}, {10000 * kMs, 9000 * kMs}, QuitVerdict::kWait},
        {"a save, then a hang", {0, 0}, {10000 * kMs, 7500 * kMs}, QuitVerdict::kPastDeadline},
        {"waiting before the signal",
         {60000 * kMs, 59000 * kMs},
         {61900 * kMs, 59000 * kMs},
         QuitVerdict::kWait},
        {"waiting before the signal, own time after",
         {60000 * kMs, 59000 * kMs},
         {62000 * kMs, 59000 * kMs},
         QuitVerdict::kPastDeadline},
        {"waiting short of 30 s", {0, 0}, {31000 * kMs, 29999 * kMs}, QuitVerdict::kWait},
        {"a disk that never answers",
         {0, 0},
         {30500 * kMs, 30000 * kMs},
         QuitVerdict::kFileWorkPastBound},
        {"30 s of waiting after earlier waiting",
         {40000 * kMs, 20000 * kMs},
         {70100 * kMs, 50000 * kMs},
         QuitVerdict::kFileWorkPastBound},
        {"both run out", {0, 0}, {33000 * kMs, 30000 * kMs}, QuitVerdict::kFileWorkPastBound},
    };
    for (const JudgedCase& c : cases) {
        EXPECT_EQ(os::QuitDeadline(c.at_signal).Judge(c.now), c.verdict) << c.what;
    }
}

}  // namespace
