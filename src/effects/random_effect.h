#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ptr.h"
#include "effects/effect_kind.h"
#include "effects/spawner.h"

namespace effects {

// Spawns copies of templates picked at random, in cycles, at its own
// position (or where the templates stand, with "no_move"). Keeps the copies
// as children until they end.
class RandomEffect : public EffectKind<RandomEffect, Spawner> {
public:
    // One template per child of "running_effects", empty where the factory
    // does not know the child's tag; "no_move" and the schedule attributes.
    explicit RandomEffect(const TiXmlElement* element);

    // Runs the first cycle at once.
    void OnStart() override;

private:
    friend class EffectKind<RandomEffect, Spawner>;
    static constexpr const char* kTags[] = {"random_effect"};
    // Shares the templates; the copy has no children.
    RandomEffect(const RandomEffect& source);

    Effect* NextCopy() override;

    bool no_move_ = false;
    std::vector<core::ptr<Effect>> running_effects_;
};

}  // namespace effects
