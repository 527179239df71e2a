#pragma once

#include "core/ptr.h"
#include "core/singleton.h"
#include "effects/effect_list.h"

namespace effects {

// The process-wide list of effects that belong to no window, and the one
// effect that follows the mouse pointer.
class EffectLayer : public EffectList, public core::Singleton<EffectLayer> {
public:
    // Stops the previous mouse effect; the new one is started, added and
    // moved to the pointer.
    void StartMouseEffect(const core::ptr<Effect>& effect);
    // The stopped effect is kept until the next StartMouseEffect.
    void StopMouseEffect();
    // Moves the mouse effect to the pointer, then updates the list.
    void Update();

private:
    friend class core::Singleton<EffectLayer>;
    EffectLayer() = default;
    ~EffectLayer();

    core::ptr<Effect> mouse_effect_;
};

}  // namespace effects
