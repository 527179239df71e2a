#pragma once

namespace effects {

class ParticleSystem;

// The particle system that emitters feed: set by a system when it starts
// and before it updates its children, and cleared when that system is
// destroyed, so an emitter never reaches a dead system.
class CurrentParticleSystem {
public:
    static void Set(ParticleSystem* system);
    // Null when no system is current.
    static ParticleSystem* Get();
    // Empties the slot when it names this system.
    static void Forget(const ParticleSystem* system);
};

}  // namespace effects
