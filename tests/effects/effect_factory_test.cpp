#include <gtest/gtest.h>
#include <tinyxml.h>

#include "effects/effect.h"
#include "effects/effect_factory.h"
#include "effects/image_effect.h"
#include "effects/particle_emitter.h"
#include "effects_fixture.h"

namespace {

using effects::Effect;
using effects::EffectFactory;
using effectstest::EffectsTest;

// Marks what the replacing creator built.
class Replacement : public Effect {};

Effect* CreateReplacement(const TiXmlElement*) {
    return new Replacement();
}

TEST_F(EffectsTest, LookupIsByTheWholeTagInItsCase) {
    EffectFactory* factory = EffectFactory::Instance();
    for (const char* tag : {"Sound", "image ", "particle", "", "EFFECT"}) {
        TiXmlElement element(tag);
        EXPECT_EQ(nullptr, factory->Create(&element)) << tag;
    }
    TiXmlElement emitter("emitter");
    TiXmlElement particle_emitter("particle_emitter");
    core::ptr<Effect> a(factory->Create(&emitter));
    core::ptr<Effect> b(factory->Create(&particle_emitter));
    EXPECT_NE(nullptr, dynamic_cast<effects::ParticleEmitter*>(a.get()));
    EXPECT_NE(nullptr, dynamic_cast<effects::ParticleEmitter*>(b.get()));

    // CreateAs builds by the given tag whatever the element's own.
    core::ptr<Effect> image(factory->CreateAs(&emitter, "image"));
    EXPECT_NE(nullptr, dynamic_cast<effects::ImageEffect*>(image.get()));
    EXPECT_EQ(nullptr, factory->CreateAs(&emitter, "nothing"));
}

TEST_F(EffectsTest, ALaterRegistrationOfATagWinsForLaterEffects) {
    core::ptr<Effect> before = LoadEffect("<effect><image/></effect>");
    EffectFactory::Instance()->Register("image", &CreateReplacement);
    core::ptr<Effect> after = LoadEffect("<effect><image/></effect>");
    EXPECT_NE(nullptr, dynamic_cast<effects::ImageEffect*>(before->GetChildren()[0].get()));
    EXPECT_NE(nullptr, dynamic_cast<Replacement*>(after->GetChildren()[0].get()));
}

}  // namespace
