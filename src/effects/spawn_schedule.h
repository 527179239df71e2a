#pragma once

#include <cstdint>

#include "core/interval_timer.h"

class TiXmlElement;

namespace effects {

// The pacing the spawners share: `count` copies per cycle, one cycle per
// `period` on the system timer, for `cycles_count` cycles or endlessly.
struct SpawnSchedule {
    // "loop", "period", "count" and "cycles_count", each only when present.
    void Read(const TiXmlElement* element);
    // Cycle 0, the timer running from now with the current period.
    void Restart();
    // True, and the next period begun, when a period has passed since the
    // last cycle or the restart; late cycles are not made up.
    bool IsDue() { return timer.Tick(); }
    // Counts a cycle that ran; false once the cycles are used up without
    // `loop`. The test follows the cycle, so a `cycles_count` of 0 acts as 1.
    bool FinishCycle();

    bool loop = false;
    uint32_t period = 1000;
    uint32_t count = 0;
    uint32_t cycles_count = 1;
    uint32_t cycle = 0;
    core::IntervalTimer timer{0};
};

}  // namespace effects
