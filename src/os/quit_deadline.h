#pragma once

#include <cstdint>

namespace os {

// The clocks a quit deadline counts by, as one reading: the steady clock and
// the time the game has spent waiting for files so far, on that clock.
struct QuitClockReading {
    int64_t now_ns = 0;
    int64_t file_work_ns = 0;
};

// How long a quit may take after its signal: 2 s of the game's own time, not
// counting its waiting for files (a save on a slow disk is finishing what the
// player was promised); and that waiting has a bound of its own, for a disk
// that never answers, far inside the time a system's shutdown gives a program.
constexpr int kQuitDeadlineMs = 2000;
constexpr int kQuitFileWorkBoundMs = 30000;

enum class QuitVerdict { kWait, kPastDeadline, kFileWorkPastBound };

// Whether a quit that has not ended the game yet has run out of time.
class QuitDeadline {
public:
    explicit QuitDeadline(const QuitClockReading& at_signal) : at_signal_(at_signal) {}
    QuitVerdict Judge(const QuitClockReading& now) const;

private:
    QuitClockReading at_signal_;
};

}  // namespace os
