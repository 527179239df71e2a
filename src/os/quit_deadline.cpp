/*
 * Judges, from two clock readings, whether a quit has run past its deadline.
 */
#include "os/quit_deadline.h"

namespace os {

namespace {
constexpr int64_t kNsPerMs = 1000000;
}

QuitVerdict QuitDeadline::Judge(const QuitClockReading& now) const {
    const int64_t file_work_ns = now.file_work_ns - at_signal_.file_work_ns;
    // Own time leaves out file waiting: 3 s elapsed with 2.5 s of waiting counts 0.5 s.
    const int64_t own_ns = now.now_ns - at_signal_.now_ns - file_work_ns;
    if (file_work_ns >= kQuitFileWorkBoundMs * kNsPerMs) {
        return QuitVerdict::kFileWorkPastBound;
    }
    if (own_ns >= kQuitDeadlineMs * kNsPerMs) {
        return QuitVerdict::kPastDeadline;
    }
    return QuitVerdict::kWait;
}

}  // namespace os
