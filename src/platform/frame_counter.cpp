#include "platform/frame_counter.h"

#include "core/system_time.h"
#include "platform/platform.h"

namespace platform {

FrameCounter::FrameCounter() : window_start_(core::GetSystemTime()), window_end_(window_start_) {}

void FrameCounter::Tick() {
    const uint32_t now = core::GetSystemTime();
    if (first_tick_ == 0) {
        first_tick_ = now;
    }
    ++frames_;
    ++window_frames_;

    if (window_frames_ >= kWindowLength) {
        window_frames_ = 0;
        window_start_ = window_end_;
        window_end_ = now;
        if (now != window_start_) {
            window_fps_ = static_cast<float>(kWindowLength * 1000.0 / (now - window_start_));
        }
    }
    if (now != first_tick_) {
        average_fps_ = static_cast<float>(frames_ * 1000.0 / (now - first_tick_));
    }

    const uint32_t elapsed = now - last_tick_;
    last_tick_ = now;
    if (min_interval_ != 0 && elapsed < min_interval_) {
        const uint32_t rest = min_interval_ - elapsed;
        Platform::Instance()->Sleep(rest);
        // Stamp the moment the sleep was due to end, not when it did: a busy
        // system wakes the game late, and that lateness then counts as the
        // next frame's time and comes off its sleep instead of adding up
        // frame after frame below the limit. (A stamp from before the sleep
        // would count the sleep itself as the next frame's time, so only every
        // second frame would be held back.)
        last_tick_ = now + rest;
    }
}

void FrameCounter::Reset() {
    frames_ = 0;
    first_tick_ = core::GetSystemTime();
}

}  // namespace platform
