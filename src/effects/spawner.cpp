/*
 * Runs the spawn loop shared by the spawning kinds. Each update spawns a cycle when active and
 * due, then updates the children. SpawnCycle asks the kind for `count` copies, then starts and
 * adopts each one that is not null. It clears active_ once the schedule is used up.
 */
#include "effects/spawner.h"

namespace effects {

Spawner::Spawner(const Spawner& source) : Effect(), schedule_(source.schedule_) {
    CopyPosition(source);
    active_ = source.active_;
}

void Spawner::UpdateAt(uint32_t now) {
    if (active_ && schedule_.IsDue()) {
        SpawnCycle();
    }
    UpdateChildren(now);
}

bool Spawner::IsAlive() const {
    return schedule_.loop || active_ || !children_.empty();
}

void Spawner::SpawnCycle() {
    for (uint32_t i = 0; i < schedule_.count; ++i) {
        Effect* copy = NextCopy();
        if (copy == nullptr) {
            continue;
        }
        // Sounds in the templates play whatever the starting list skips.
        copy->Start(false);
        AddChild(copy);
    }
    if (!schedule_.FinishCycle()) {
        active_ = false;
    }
}

}  // namespace effects
