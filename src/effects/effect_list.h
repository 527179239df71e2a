#pragma once

#include <list>

#include "core/ptr.h"
#include "effects/effect.h"

namespace effects {

// Effects that are playing: each is started when added, updated and drawn
// by the owner once per frame, and dropped once it is no longer alive.
class EffectList {
public:
    EffectList() = default;
    EffectList(const EffectList&) = delete;
    EffectList& operator=(const EffectList&) = delete;

    // Effects added afterwards start without their sound nodes.
    void SetSkipSounds(bool skip) { skip_sounds_ = skip; }
    // Starts the effect, then appends it.
    void Add(const core::ptr<Effect>& effect);
    // As Add; the returned handle lets the caller move, stop or query it.
    core::ptr<Effect> AddTracked(const core::ptr<Effect>& effect);
    // Stops the effect the target holds and makes it hold the new one, then Add.
    void AddToHandle(const core::ptr<Effect>& effect, const core::ptr<core::ptr<Effect>>& target);
    // Updates every effect in order, then drops those that answered not
    // alive, in the order they were found. Effects appended during the pass
    // are updated in the same pass.
    void Update();
    // Every effect in order, alive or not.
    void Draw();
    size_t Count() const { return effects_.size(); }

private:
    std::list<core::ptr<Effect>> effects_;
    bool skip_sounds_ = false;
};

// Each does nothing with an empty handle.
void SetEffectPosition(const core::ptr<Effect>& effect, const math::Vector2& point);
void StopEffect(const core::ptr<Effect>& effect);
// False for an empty handle.
bool IsEffectAlive(const core::ptr<Effect>& effect);
// Stops the effect the handle holds, then makes the handle share the other's.
void ReplaceEffect(core::ptr<Effect>& handle, const core::ptr<Effect>& other);

}  // namespace effects
