/*
 * Tests how the effect factory looks up creators by tag. Lookup must match the whole tag in its
 * exact case, both emitter tags must build a ParticleEmitter, and CreateAs must build by a given
 * tag instead of the element's own. One test registers each effect kind alone on an emptied
 * factory and checks it claims its own tags and no others. Another checks that registering a tag
 * again changes only the trees loaded afterwards. The fixture calls RegisterEffects before each
 * test, so only the per-kind test sees a factory missing kinds.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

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
#include "effects_fixture.h"

namespace {

using effects::Effect;
using effects::EffectFactory;
using effectstest::EffectsTest;

// Marks what the replacing creator built.
class Replacement : public Effect {};

// Ignores the element, so whatever tag is bound to this creator yields a bare Replacement and
// reads no position or children.
Effect* CreateReplacement(const TiXmlElement*) {
    return new Replacement();
}

TEST_F(EffectsTest, LookupIsByTheWholeTagInItsCase) {
    EffectFactory* factory = EffectFactory::Instance();
    // Each tag misses a registered one in one way: "Sound" and "EFFECT" differ in case, "image "
    // has a trailing space, "particle" is only a prefix of the particle tags, and "" is empty.
    for (const char* tag : {"Sound", "image ", "particle", "", "EFFECT"}) {
        TiXmlElement element(tag);
        EXPECT_EQ(nullptr, factory->Create(&element)) << tag;
    }
    TiXmlElement emitter("emitter");
    TiXmlElement particle_emitter("particle_emitter");
    // The core::ptr handles take what Create returns, so the built emitters are released when the
    // test ends.
    core::ptr<Effect> a(factory->Create(&emitter));
    core::ptr<Effect> b(factory->Create(&particle_emitter));
    EXPECT_NE(nullptr, dynamic_cast<effects::ParticleEmitter*>(a.get()));
    EXPECT_NE(nullptr, dynamic_cast<effects::ParticleEmitter*>(b.get()));

    // CreateAs builds by the given tag whatever the element's own.
    core::ptr<Effect> image(factory->CreateAs(&emitter, "image"));
    EXPECT_NE(nullptr, dynamic_cast<effects::ImageEffect*>(image.get()));
    // An unknown tag gives nullptr through CreateAs, as it does through Create.
    EXPECT_EQ(nullptr, factory->CreateAs(&emitter, "nothing"));
}

// typeid on a reference to a polymorphic Effect gives the dynamic type, so a subclass of T fails
// here where a dynamic_cast to T would pass.
template <typename T>
bool IsExactly(const Effect& effect) {
    return typeid(effect) == typeid(T);
}

// Each kind's registration alone, on an empty factory, binds the kind's own
// tags to its class and leaves every other tag without a creator.
TEST_F(EffectsTest, EachKindRegistersItsOwnTagsAndNoOthers) {
    struct Case {
        void (*register_kind)();
        std::vector<std::string> tags;
        bool (*builds)(const Effect&);
    };
    using namespace effects;
    const Case cases[] = {
        {&Effect::Register, {"effect"}, &IsExactly<Effect>},
        {&SoundEffect::Register, {"sound"}, &IsExactly<SoundEffect>},
        {&ParticleSystem::Register, {"particle_system"}, &IsExactly<ParticleSystem>},
        {&ParticleEmitter::Register, {"particle_emitter", "emitter"}, &IsExactly<ParticleEmitter>},
        {&AffineEffect::Register, {"affine"}, &IsExactly<AffineEffect>},
        {&ImageEffect::Register, {"image"}, &IsExactly<ImageEffect>},
        {&RandomRunner::Register, {"random_runner"}, &IsExactly<RandomRunner>},
        {&TextEffect::Register, {"text"}, &IsExactly<TextEffect>},
        {&RandomEffect::Register, {"random_effect"}, &IsExactly<RandomEffect>},
        {&FlyEffect::Register, {"fly"}, &IsExactly<FlyEffect>},
        {&SpriteEffect::Register, {"sprite"}, &IsExactly<SpriteEffect>},
        {&BoidsEffect::Register, {"boids"}, &IsExactly<BoidsEffect>},
    };
    // Gathers the tags of all kinds, so each registration is also checked against every other
    // kind's tags.
    std::vector<std::string> every_tag;
    for (const Case& c : cases) {
        every_tag.insert(every_tag.end(), c.tags.begin(), c.tags.end());
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tags.front());
        // Destroy comes first so that Instance starts without the fixture's registrations, and
        // only this case's Register call adds creators.
        EffectFactory::Destroy();
        c.register_kind();
        for (const std::string& tag : every_tag) {
            TiXmlElement element(tag);
            core::ptr<Effect> built(EffectFactory::Instance()->Create(&element));
            const bool own = std::find(c.tags.begin(), c.tags.end(), tag) != c.tags.end();
            // A built effect must exist exactly for the kind's own tags; for example, after
            // ParticleEmitter::Register, "sound" must give null and "emitter" must not.
            EXPECT_EQ(own, static_cast<bool>(built)) << tag;
            if (built) {
                EXPECT_TRUE(c.builds(*built)) << tag;
            }
        }
    }
}

TEST_F(EffectsTest, ALaterRegistrationOfATagWinsForLaterEffects) {
    core::ptr<Effect> before = LoadEffect("<effect><image/></effect>");
    // Replaces the creator for "image". The tree in before was already built, so its child stays
    // an ImageEffect. LoadEffect writes a fresh file name, so the second load is parsed again
    // rather than served from the cache.
    EffectFactory::Instance()->Register("image", &CreateReplacement);
    core::ptr<Effect> after = LoadEffect("<effect><image/></effect>");
    EXPECT_NE(nullptr, dynamic_cast<effects::ImageEffect*>(before->GetChildren()[0].get()));
    EXPECT_NE(nullptr, dynamic_cast<Replacement*>(after->GetChildren()[0].get()));
}

}  // namespace
