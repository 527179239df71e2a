#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ptr.h"
#include "effects/effect.h"
#include "effects/spawn_schedule.h"

namespace effects {

// Spawns copies of templates picked at random, in cycles, at its own
// position (or where the templates stand, with "no_move"). Keeps the copies
// as children until they end.
class RandomEffect : public Effect {
public:
    // The templates from the children of "running_effects" whose tags the
    // factory knows, "no_move" and the schedule attributes.
    explicit RandomEffect(const TiXmlElement* element);

    static Effect* Create(const TiXmlElement* element);
    static void Register();

    // Shares the templates; the copy has no children.
    Effect* Clone() const override;
    Effect* CloneWithText(const std::string& text) const override;
    void UpdateAt(uint32_t now) override;
    bool IsAlive() const override;
    // Runs the first cycle at once.
    void OnStart() override;

private:
    RandomEffect(const RandomEffect& source);

    void SpawnCycle();

    SpawnSchedule schedule_;
    bool no_move_ = false;
    std::vector<core::ptr<Effect>> running_effects_;
};

}  // namespace effects
