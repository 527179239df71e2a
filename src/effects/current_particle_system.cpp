/*
 * Holds the current particle system in one file-local pointer: Set overwrites it, Get reads it,
 * and Forget clears it only on a match.
 */
#include "effects/current_particle_system.h"

namespace effects {

namespace {

ParticleSystem* current = nullptr;

}  // namespace

void CurrentParticleSystem::Set(ParticleSystem* system) {
    current = system;
}

ParticleSystem* CurrentParticleSystem::Get() {
    return current;
}

void CurrentParticleSystem::Forget(const ParticleSystem* system) {
    if (current == system) {
        current = nullptr;
    }
}

}  // namespace effects
