#pragma once

#include <cstdint>
#include <string>

#include "core/interval_timer.h"
#include "effects/effect_kind.h"
#include "math/rect.h"

namespace effects {

// Adds batches of particles with randomised energy, birthplace, direction,
// speed, spin and accelerations to the current particle system: once (after
// an optional delay) or at a fixed period. Draws nothing; has no children
// of its own to update.
class ParticleEmitter : public EffectKind<ParticleEmitter> {
public:
    // "count", "period", "delay", "energy", "energy_min", "energy_max" and
    // the children "position", "speed", "spin" and "acceleration".
    explicit ParticleEmitter(const TiXmlElement* element);

    // n particles into the current particle system; nothing without one.
    void Emit(uint32_t n);

    void Update() override;
    void UpdateAt(uint32_t now) override;
    void Draw() override {}
    bool IsAlive() const override { return active_; }
    void OnStart() override;

private:
    friend class EffectKind<ParticleEmitter>;
    static constexpr const char* kTags[] = {"particle_emitter", "emitter"};
    ParticleEmitter(const ParticleEmitter& source);

    void ReadSpeed(const TiXmlElement* speed);
    void ReadAcceleration(const TiXmlElement* acceleration);
    void ReadTiming(const TiXmlElement* element);
    void ReadEnergy(const TiXmlElement* element);

    uint32_t start_time_ = 0;
    math::Rect position_;
    float direction_ = 0.0f;  // radians
    float spread_ = 0.0f;     // half the cone, radians
    float speed_min_ = 100.0f;
    float speed_max_ = 100.0f;
    math::Rect acceleration_;  // ax in left..right, ay in top..bottom
    uint32_t count_ = 0;
    core::IntervalTimer timer_;
    bool once_ = true;
    float energy_min_ = 2.0f;
    float energy_max_ = 2.0f;
    float radial_min_ = 0.0f;
    float radial_max_ = 0.0f;
    float tangential_min_ = 0.0f;
    float tangential_max_ = 0.0f;
    float spin_min_ = 0.0f;
    float spin_max_ = 0.0f;
    uint32_t delay_ = 0;
};

}  // namespace effects
