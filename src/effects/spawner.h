#pragma once

#include <cstdint>

#include "effects/effect.h"
#include "effects/spawn_schedule.h"

namespace effects {

// What the spawning effects share: on every due cycle of the schedule the
// kind makes its copies, which are started and kept as children until they
// end. Lives while it loops, runs or has copies alive.
class Spawner : public Effect {
public:
    void UpdateAt(uint32_t now) override;
    bool IsAlive() const override;

protected:
    using Effect::Effect;
    // The schedule, the position and the active flag; no children.
    Spawner(const Spawner& source);

    // The cycle counts even when the kind has nothing to place, so the
    // spawner ends as its schedule says.
    void SpawnCycle();

    SpawnSchedule schedule_;

private:
    // The next copy of the cycle, placed where it goes, or null when there
    // is nothing to place for it; the cycle goes on with the copies after it.
    virtual Effect* NextCopy() = 0;
};

}  // namespace effects
