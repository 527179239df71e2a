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
        Platform::Instance()->Sleep(min_interval_ - elapsed);
        // Stamp after the sleep: a stamp from before it would count the sleep
        // as the next frame's time, so only every second frame would be held
        // back and the game would run at about twice its limit.
        last_tick_ = core::GetSystemTime();
    }
}

void FrameCounter::Reset() {
    frames_ = 0;
    first_tick_ = core::GetSystemTime();
}

}  // namespace platform
