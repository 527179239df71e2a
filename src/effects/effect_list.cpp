/*
 * Holds shared handles to playing effects in a std::list. Add starts each effect before appending
 * it, and Update runs one pass over the list before erasing, by identity, the effects found dead.
 * The free helpers act on a handle only when it holds an effect.
 */
#include "effects/effect_list.h"

#include <algorithm>
#include <vector>

namespace effects {

void EffectList::Add(const core::ptr<Effect>& effect) {
    effect->Start(skip_sounds_);
    effects_.push_back(effect);
}

core::ptr<Effect> EffectList::AddTracked(const core::ptr<Effect>& effect) {
    Add(effect);
    return effect;
}

void EffectList::AddToHandle(const core::ptr<Effect>& effect,
                             const core::ptr<core::ptr<Effect>>& target) {
    // With no target, the replacement is skipped and the effect is still added.
    if (target) {
        ReplaceEffect(*target, effect);
    }
    Add(effect);
}

void EffectList::Update() {
    std::vector<core::ptr<Effect>> dead;
    // List iterators stay valid while effects are appended during the pass.
    for (auto it = effects_.begin(); it != effects_.end(); ++it) {
        core::ptr<Effect> effect = *it;
        effect->Update();
        if (!effect->IsAlive()) {
            dead.push_back(effect);
        }
    }
    // Erasing after the pass keeps the loop's iterators valid. An effect listed twice is found
    // dead twice, so each of its entries is erased once.
    for (const core::ptr<Effect>& effect : dead) {
        auto found =
            std::find_if(effects_.begin(), effects_.end(),
                         [&](const core::ptr<Effect>& e) { return e.get() == effect.get(); });
        if (found != effects_.end()) {
            effects_.erase(found);
        }
    }
}

void EffectList::Draw() {
    for (const core::ptr<Effect>& effect : effects_) {
        effect->Draw();
    }
}

void SetEffectPosition(const core::ptr<Effect>& effect, const math::Vector2& point) {
    if (effect) {
        effect->SetPosition(point);
    }
}

void StopEffect(const core::ptr<Effect>& effect) {
    if (effect) {
        effect->Stop();
    }
}

bool IsEffectAlive(const core::ptr<Effect>& effect) {
    return effect && effect->IsAlive();
}

void ReplaceEffect(core::ptr<Effect>& handle, const core::ptr<Effect>& other) {
    StopEffect(handle);
    handle = other;
}

}  // namespace effects
