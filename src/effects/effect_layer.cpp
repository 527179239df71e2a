/*
 * Keeps the one effect that follows the pointer alongside the layer's list: starting stops the old
 * one and adds the new one through the list, and each Update moves it to the pointer before the
 * list runs its pass.
 */
#include "effects/effect_layer.h"

#include "core/log.h"
#include "input/mouse.h"

namespace effects {

EffectLayer::~EffectLayer() {
    mouse_effect_.reset();
}

void EffectLayer::StartMouseEffect(const core::ptr<Effect>& effect) {
    StopEffect(mouse_effect_);
    mouse_effect_ = AddTracked(effect);
    SetEffectPosition(mouse_effect_, input::Mouse::Instance()->GetPosition());
    core::Log::Instance()->Printf("STTARTING MOUSE EFFECT");
}

void EffectLayer::StopMouseEffect() {
    StopEffect(mouse_effect_);
    core::Log::Instance()->Printf("STOPPING MOUSE EFFECT");
}

void EffectLayer::Update() {
    SetEffectPosition(mouse_effect_, input::Mouse::Instance()->GetPosition());
    EffectList::Update();
}

}  // namespace effects
