/*
 * Stores a start and a period in system-time milliseconds. Every query subtracts the start from
 * the given time or the current time.
 */
#include "core/interval_timer.h"

#include "core/system_time.h"

namespace core {

namespace {

uint32_t TimeOrNow(uint32_t time) {
    return time != 0 ? time : GetSystemTime();
}

}  // namespace

IntervalTimer::IntervalTimer() : IntervalTimer(0) {}

IntervalTimer::IntervalTimer(uint32_t period) : start_(GetSystemTime()), period_(period) {}

void IntervalTimer::Restart(uint32_t time) {
    start_ = TimeOrNow(time);
}

bool IntervalTimer::IsElapsed(uint32_t time) const {
    return Elapsed(time) >= period_;
}

bool IntervalTimer::Tick(uint32_t time) {
    const uint32_t now = TimeOrNow(time);
    // Unsigned subtraction stays correct across the timer's wrap: a start of 4294967290 and a now
    // of 10 give 16 elapsed.
    if (now - start_ < period_) {
        return false;
    }
    start_ = now;
    return true;
}

uint32_t IntervalTimer::Elapsed(uint32_t time) const {
    return TimeOrNow(time) - start_;
}

uint32_t IntervalTimer::Remaining(uint32_t time) const {
    const uint32_t elapsed = Elapsed(time);
    // Comparing first avoids an unsigned underflow once the period has passed.
    return elapsed > period_ ? 0 : period_ - elapsed;
}

}  // namespace core
