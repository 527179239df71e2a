/*
 * Checks how a particle emitter, held as a child of a particle system, decides when to fire and
 * what particles it creates. Each test builds a system from XML, starts it at the fixture's time
 * 1000 and reads the system's particle list after each UpdateAt. A spent or stopped emitter leaves
 * the system's children during an update, so Emitter() is only called while the emitter is still
 * there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "effects/effect.h"
#include "effects/particle_emitter.h"
#include "effects/particle_system.h"
#include "effects_fixture.h"
#include "math/random.h"

namespace {

using effects::Effect;
using effects::Particle;
using effects::ParticleSystem;
using effectstest::EffectsTest;

class ParticleEmitterTest : public EffectsTest {
protected:
    // A system at (0, 0) around one emitter element.
    void Build(const std::string& emitter) {
        // Assigning a new system releases the previous one, so each Build starts with no
        // particles.
        system_ = core::ptr<Effect>(
            ParticleSystem::Create(Element("<particle_system>" + emitter + "</particle_system>")));
    }
    const std::vector<Particle>& Particles() const {
        return static_cast<ParticleSystem&>(*system_).GetParticles();
    }
    // This reference is valid only while the emitter is still the first child.
    Effect& Emitter() const { return *system_->GetChildren()[0]; }

    core::ptr<Effect> system_;
};

TEST_F(ParticleEmitterTest, ASingleShotFiresDuringTheStartOrAfterItsDelay) {
    Build("<emitter count='4'/>");
    system_->Start(false);
    // With no delay, the single shot fires inside Start.
    EXPECT_EQ(4u, Particles().size());
    EXPECT_FALSE(Emitter().IsActive());
    system_->UpdateAt(1000);
    EXPECT_TRUE(system_->IsAlive());
    // The emitter is gone, but its four particles keep the system alive.
    EXPECT_TRUE(system_->GetChildren().empty());

    Build("<emitter count='2' delay='300' period='once'/>");
    system_->Start(false);
    system_->UpdateAt(1299);
    EXPECT_TRUE(Particles().empty());
    // 1300 is the start at 1000 plus the delay of 300; at 1299 nothing has fired.
    system_->UpdateAt(1300);
    EXPECT_EQ(2u, Particles().size());
    // Spent, the emitter left the system in the same update.
    EXPECT_TRUE(system_->GetChildren().empty());

    Build("<emitter/>");
    system_->Start(false);
    // Without a count nothing is emitted, and the emitter is already inactive after Start.
    EXPECT_TRUE(Particles().empty());
    EXPECT_FALSE(Emitter().IsActive());
}

TEST_F(ParticleEmitterTest, APeriodicEmitterFiresEachPeriodUntilStopped) {
    Build("<emitter count='1' period='100'/>");
    system_->Start(false);
    EXPECT_TRUE(Particles().empty());
    std::vector<size_t> counts;
    for (uint32_t now : {1050u, 1100u, 1150u, 1199u, 1200u}) {
        system_->UpdateAt(now);
        counts.push_back(Particles().size());
    }
    // With period 100 from 1000, batches come at 1100 and 1200, so 1199 still shows one batch.
    EXPECT_EQ((std::vector<size_t>{0, 1, 1, 1, 2}), counts);
    Emitter().Stop();
    system_->UpdateAt(1300);
    // A stopped emitter is removed at the next update.
    EXPECT_TRUE(system_->GetChildren().empty());

    // Period 0 fires at every update.
    Build("<emitter count='2' period='0'/>");
    system_->Start(false);
    // Two updates at the same time still fire twice: 2 + 2 = 4.
    system_->UpdateAt(1000);
    system_->UpdateAt(1000);
    EXPECT_EQ(4u, Particles().size());
}

TEST_F(ParticleEmitterTest, ADelayedPeriodicEmitterFiresAtItsFirstUpdate) {
    // The tick sees a time before the timer's start, so the first batch
    // comes at once rather than after the delay.
    Build("<emitter count='1' period='500' delay='200'/>");
    system_->Start(false);
    system_->UpdateAt(1010);
    EXPECT_EQ(1u, Particles().size());
    system_->UpdateAt(1100);
    // 90 ms later the 500 ms period has not passed, so no second batch appears.
    EXPECT_EQ(1u, Particles().size());
}

TEST_F(ParticleEmitterTest, EnergyAttributesSetOrWidenTheRange) {
    struct Case {
        const char* attributes;
        float low;
        float high;
    };
    // energy_min alone also raises the top to 3, energy_max alone keeps the default 2 as the
    // bottom, and a value that is not a number gives 0.
    const Case cases[] = {
        {"", 2, 2},
        {"energy='5'", 5, 5},
        {"energy_min='3'", 3, 3},
        {"energy_max='3'", 2, 3},
        {"energy_min='1' energy_max='3'", 1, 3},
        {"energy='4' energy_max='6'", 4, 6},
        {"energy='lots'", 0, 0},
    };
    for (const Case& c : cases) {
        Build(std::string("<emitter count='50' ") + c.attributes + "/>");
        system_->Start(false);
        float low = 1e9f;
        float high = -1e9f;
        for (const Particle& p : Particles()) {
            EXPECT_EQ(p.energy, p.initial_energy);
            low = std::min(low, p.energy);
            high = std::max(high, p.energy);
        }
        EXPECT_GE(low, c.low) << c.attributes;
        EXPECT_LE(high, c.high) << c.attributes;
        // Fifty draws reach near both ends of a range.
        EXPECT_NEAR(c.low, low, (c.high - c.low) * 0.2f + 1e-6f) << c.attributes;
        EXPECT_NEAR(c.high, high, (c.high - c.low) * 0.2f + 1e-6f) << c.attributes;
    }
}

TEST_F(ParticleEmitterTest, ParticlesAreBornAtTheEmitterPlusOneInTheirAreaAndCone) {
    Build(
        "<emitter x='20' y='30' count='40'><position x='-5' y='0' w='10' h='4'/>"
        "<speed direction='90' spread='0' min='100' max='100'/>"
        "<acceleration x='-3' w='6' y='7' h='0'/></emitter>");
    system_->Start(false);
    for (const Particle& p : Particles()) {
        // x is 20 + 1 + [-5, 5] = 16..26, and y is 30 + 1 + [0, 4] = 31..35.
        EXPECT_GE(p.x, 16.0f);
        EXPECT_LE(p.x, 26.0f);
        EXPECT_GE(p.y, 31.0f);
        EXPECT_LE(p.y, 35.0f);
        // Straight down, the screen's y pointing down.
        EXPECT_NEAR(0.0f, p.vx, 1e-4);
        EXPECT_FLOAT_EQ(100.0f, p.vy);
        EXPECT_EQ(7.0f, p.ay);
        // ax must be a whole number within -3..3, from x = -3 and width 6.
        EXPECT_EQ(p.ax, static_cast<float>(static_cast<int>(p.ax)));
        EXPECT_GE(p.ax, -3.0f);
        EXPECT_LE(p.ax, 3.0f);
        EXPECT_EQ(0.0f, p.angle);
    }
}

TEST_F(ParticleEmitterTest, WithoutSpreadDirectionsCoverTheWholeCircle) {
    // Seeded so the 200 draws repeat; with no speed element the speed is 100, as the hypot check
    // shows.
    math::Random::Instance()->Seed(7);
    Build("<emitter count='200'/>");
    system_->Start(false);
    bool quadrant[4] = {false, false, false, false};
    for (const Particle& p : Particles()) {
        EXPECT_NEAR(100.0f, std::hypot(p.vx, p.vy), 1e-3);
        // The signs of vx and vy pick index 0..3, and every quadrant must be hit at least once.
        quadrant[(p.vx >= 0 ? 0 : 1) + (p.vy >= 0 ? 0 : 2)] = true;
    }
    EXPECT_TRUE(quadrant[0] && quadrant[1] && quadrant[2] && quadrant[3]);
}

TEST_F(ParticleEmitterTest, RangesOfSpinAndAccelerationFollowTheirAttributes) {
    Build(
        "<emitter count='30'><spin min='2' max='2'/>"
        "<acceleration radial='1' radial_max='3' tangential_min='-4'/></emitter>");
    system_->Start(false);
    for (const Particle& p : Particles()) {
        EXPECT_FLOAT_EQ(2.0f, p.spin);
        EXPECT_GE(p.radial, 1.0f);
        EXPECT_LE(p.radial, 3.0f);
        // tangential_min alone fixes the value at -4, as energy_min does for energy.
        EXPECT_FLOAT_EQ(-4.0f, p.tangential);
    }
}

TEST_F(ParticleEmitterTest, AClonedEmitterKeepsItsSettingsAndArmsAgainWhenStarted) {
    Build("<emitter count='3' delay='50'/>");
    core::ptr<Effect> copy(system_->Clone());
    // The copy fires 50 ms after its own Start, while the source, never started, stays empty.
    copy->Start(false);
    copy->UpdateAt(1050);
    EXPECT_EQ(3u, static_cast<ParticleSystem&>(*copy).GetParticles().size());
    EXPECT_TRUE(Particles().empty());
}

}  // namespace
