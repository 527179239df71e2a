/*
 * Registers every effect kind's tags with the factory, one call per kind. This has to run before
 * any effect is read from XML, because the factory builds nothing for a tag it does not know;
 * RandomEffect, for one, keeps an empty entry then.
 */
#include "effects/affine_effect.h"
#include "effects/boids_effect.h"
#include "effects/effect.h"
#include "effects/effect_factory.h"
#include "effects/fly_effect.h"
#include "effects/image_effect.h"
#include "effects/particle_emitter.h"
#include "effects/particle_system.h"
#include "effects/random_effect.h"
#include "effects/random_runner.h"
#include "effects/sound_effect.h"
#include "effects/sprite_effect.h"
#include "effects/text_effect.h"

namespace effects {

void RegisterEffects() {
    Effect::Register();
    SoundEffect::Register();
    ParticleSystem::Register();
    ParticleEmitter::Register();
    AffineEffect::Register();
    ImageEffect::Register();
    RandomRunner::Register();
    TextEffect::Register();
    RandomEffect::Register();
    FlyEffect::Register();
    SpriteEffect::Register();
    BoidsEffect::Register();
}

}  // namespace effects
