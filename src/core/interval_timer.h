#pragma once

#include <cstdint>

namespace core {

// A period measured on the system timer (not the game time), for code that
// asks whether a period has passed and then starts the next one. Every time
// argument of 0 stands for the current system time, so the time value 0
// itself cannot be asked about.
class IntervalTimer {
public:
    IntervalTimer();
    explicit IntervalTimer(uint32_t period);

    void Restart(uint32_t time = 0);
    bool IsElapsed(uint32_t time = 0) const;
    // When the period has passed, starts the next one at `time` and returns
    // true. The next period starts at the test, not at the end of the period
    // that passed, so a late test shifts all later periods.
    bool Tick(uint32_t time = 0);
    uint32_t Elapsed(uint32_t time = 0) const;
    // The time left in the period; 0 once it has passed.
    uint32_t Remaining(uint32_t time = 0) const;

private:
    uint32_t start_;
    uint32_t period_;
};

}  // namespace core
