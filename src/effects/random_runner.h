#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ptr.h"
#include "effects/effect_kind.h"
#include "effects/spawner.h"
#include "math/vector2.h"

namespace effects {

// Spawns copies of one template in cycles, each at its own position plus the
// next point of a list that is walked cyclically from a random start. Keeps
// the copies as children until they end.
class RandomRunner : public EffectKind<RandomRunner, Spawner> {
public:
    // The child "points" (one point per child element), the child
    // "running_effect" (the template) and the schedule attributes.
    explicit RandomRunner(const TiXmlElement* element);

    // The first cycle comes one period after the start.
    void OnStart() override;

private:
    friend class EffectKind<RandomRunner, Spawner>;
    static constexpr const char* kTags[] = {"random_runner"};
    // Shares the template; the copy has no children.
    RandomRunner(const RandomRunner& source);

    Effect* NextCopy() override;

    uint32_t next_point_ = 0;
    std::vector<math::Vector2> points_;
    core::ptr<Effect> running_effect_;
};

}  // namespace effects
