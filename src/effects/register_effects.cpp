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
    EffectFactory* factory = EffectFactory::Instance();
    factory->Register("effect", &Effect::Create);
    factory->Register("sound", &SoundEffect::Create);
    factory->Register("particle_system", &ParticleSystem::Create);
    factory->Register("particle_emitter", &ParticleEmitter::Create);
    factory->Register("emitter", &ParticleEmitter::Create);
    factory->Register("affine", &AffineEffect::Create);
    factory->Register("image", &ImageEffect::Create);
    factory->Register("random_runner", &RandomRunner::Create);
    factory->Register("text", &TextEffect::Create);
    factory->Register("random_effect", &RandomEffect::Create);
    factory->Register("fly", &FlyEffect::Create);
    factory->Register("sprite", &SpriteEffect::Create);
    factory->Register("boids", &BoidsEffect::Create);
}

}  // namespace effects
