#pragma once

#include <cstdint>

#include "core/singleton.h"

namespace core {

// The game time in milliseconds, advanced once per frame so that every reader
// sees the same time during a frame. The system timer may stand still for
// several frames and then jump; the clock spreads such jumps over the frames
// in between and never runs backwards.
class Clock : public Singleton<Clock> {
public:
    // The game time of the current frame. A plain field read: it is read many
    // times per frame and must not touch the system timer.
    uint32_t Now() const { return now_; }

    // Advances the game time; called once, at the start of each frame.
    void Update();

private:
    friend class Singleton<Clock>;
    Clock();

    uint32_t now_;
    // The last value given to now_, the floor for the next one.
    uint32_t last_;
    // The system time at the last update in which it had changed.
    uint32_t last_raw_;
    uint32_t frames_since_change_ = 0;
    // Estimated milliseconds per frame, never below 1.
    uint32_t step_ = 1;
};

}  // namespace core
