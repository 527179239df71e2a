#include "core/clock.h"

#include "core/system_time.h"

namespace core {

namespace {

// True when `later` is not behind `earlier` on the 32-bit millisecond circle.
// A reading that seems to have moved back by more than half the range has in
// fact moved forward across the wrap at 2^32, so the clock keeps running.
bool IsNotBefore(uint32_t later, uint32_t earlier) {
    return static_cast<uint32_t>(later - earlier) < 0x80000000u;
}

}  // namespace

Clock::Clock() : now_(GetSystemTime()), last_(now_), last_raw_(now_) {}

void Clock::Update() {
    const uint32_t raw = GetSystemTime();
    uint32_t candidate;
    if (raw == last_raw_) {
        // The timer stands still: extrapolate from its last change.
        candidate = raw + step_ * frames_since_change_;
    } else {
        const uint32_t frames = frames_since_change_ != 0 ? frames_since_change_ : 1;
        const uint32_t per_frame = (raw - last_raw_) / frames;
        // The estimate moves by at most one millisecond per change of the
        // timer, so one irregular frame cannot throw it far off.
        if (per_frame > step_) {
            ++step_;
        } else if (per_frame < step_ && step_ > 1) {
            --step_;
        }
        frames_since_change_ = 0;
        last_raw_ = raw;
        candidate = raw;
    }
    ++frames_since_change_;

    // When the extrapolation ran ahead of the timer, hold still until the
    // timer catches up rather than going back.
    const uint32_t value = IsNotBefore(candidate, last_) ? candidate : last_;
    last_ = value;
    now_ = value;
}

}  // namespace core
