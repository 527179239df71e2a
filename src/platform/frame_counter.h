#pragma once

#include <cstdint>

namespace platform {

// Counts frames, measures the frame rate and sleeps away the rest of a
// minimum frame interval. Ticked once per frame.
class FrameCounter {
public:
    FrameCounter();

    // Counts a frame and, when the previous one came too soon, sleeps through
    // the platform front end until the minimum interval is up. A sleep that
    // ends late shortens the next one, so the limit holds on average.
    void Tick();
    // The frame rate over the last completed window of frames.
    float GetFps() const { return window_fps_; }
    // The frame rate since the first tick or the last Reset.
    float GetAverageFps() const { return average_fps_; }
    void Reset();

    // 0 means no limit.
    void SetMinInterval(uint32_t milliseconds) { min_interval_ = milliseconds; }

private:
    static constexpr uint32_t kWindowLength = 100;

    // System time of the first tick; 0 until then.
    uint32_t first_tick_ = 0;
    uint32_t window_start_;
    uint32_t window_end_;
    uint32_t frames_ = 0;
    uint32_t window_frames_ = 0;
    float window_fps_ = 0.0f;
    float average_fps_ = 0.0f;
    // When the previous tick ended: after its sleep, as that was meant to end.
    uint32_t last_tick_ = 0;
    uint32_t min_interval_ = 0;
};

}  // namespace platform
