/*
 * Checks a particle system's motion, lifetime, vertex buffer and drawing, using particles added by
 * hand or from a seeded emitter. Time runs in units of 800 ms: an update 400 ms after the start at
 * 1000 advances half a unit, and one at 1800 a whole unit. Each particle takes six vertices in the
 * buffer, two triangles of a quad, so every buffer count divides by six. The last test follows
 * CurrentParticleSystem, the slot through which emitters find the system they feed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "effects/current_particle_system.h"
#include "effects/effect.h"
#include "effects/particle_emitter.h"
#include "effects/particle_system.h"
#include "effects_fixture.h"
#include "math/random.h"

namespace {

using effects::CurrentParticleSystem;
using effects::Effect;
using effects::Particle;
using effects::ParticleSystem;
using effectstest::EffectsTest;
using effectstest::MemoryVertexBuffer;

// Valid only for effects built from a particle_system element.
ParticleSystem& AsSystem(const core::ptr<Effect>& effect) {
    return static_cast<ParticleSystem&>(*effect);
}

// A particle as a line of numbers rounded to 1/1000, for golden tables.
std::string Row(const Particle& p) {
    // Rounding to three places keeps the golden strings stable against tiny float differences.
    char text[200];
    std::snprintf(text, sizeof text, "%.3f %.3f %.3f %.3f %.3f %.3f %.3f", p.energy, p.x, p.y, p.vx,
                  p.vy, p.angle, p.spin);
    return text;
}

class ParticleSystemTest : public EffectsTest {
protected:
    core::ptr<Effect> System(const std::string& attributes, const std::string& body = "") {
        return core::ptr<Effect>(ParticleSystem::Create(
            Element("<particle_system " + attributes + ">" + body + "</particle_system>")));
    }
    // Velocity, acceleration and spin stay zero unless the caller sets them, and initial energy
    // equals energy, so the particle draws in its start state.
    static Particle Still(float x, float y, float energy) {
        Particle p;
        p.x = x;
        p.y = y;
        p.energy = p.initial_energy = energy;
        return p;
    }
};

TEST_F(ParticleSystemTest, ASeededEmitterGivesTheSameParticlesFrameByFrame) {
    // Seeded so the three births, and therefore the golden rows, repeat.
    math::Random::Instance()->Seed(1234);
    core::ptr<Effect> system =
        System("x='100' y='100' w='8' h='8' start_color='ffffffff' end_color='ff000000'",
               "<emitter count='3' energy_min='1' energy_max='2'>"
               "<position x='-5' y='-5' w='10' h='10'/>"
               "<speed direction='270' spread='90' min='50' max='150'/>"
               "<spin min='-1' max='1'/>"
               "<acceleration y='20' h='20' radial='-10' tangential_min='0' tangential_max='5'/>"
               "</emitter>");
    system->SetPosition(math::Vector2(100, 100));
    system->Start(false);
    std::vector<std::string> frames;
    // Each later frame is 300 ms on, or 0.375 units, so energy 1.389 falls to 1.014 and then to
    // 0.639.
    for (uint32_t now : {1000u, 1300u, 1600u}) {
        system->UpdateAt(now);
        for (size_t i = 0; i < 3; ++i) {
            frames.push_back(Row(AsSystem(system).GetParticles()[i]));
        }
    }
    const std::vector<std::string> golden = {
        // energy, x, y, vx, vy, angle, spin; born at 1000 (no time passed yet)
        "1.389 103.036 98.673 -6.634 -124.618 0.000 -0.529",
        "1.516 97.216 103.560 -9.289 -69.734 0.000 -0.291",
        "1.533 96.996 105.651 -1.229 -99.951 0.000 0.902",
        "1.014 99.262 55.743 -10.066 -114.480 -0.198 -0.529",
        "1.141 94.261 80.398 -7.878 -61.766 -0.109 -0.291",
        "1.158 96.974 70.326 -0.059 -94.201 0.338 0.902",
        "0.639 95.515 17.453 -9.991 -102.106 -0.397 -0.529",
        "0.766 92.113 62.824 -5.729 -46.862 -0.218 -0.291",
        "0.783 97.344 39.890 0.986 -81.163 0.677 0.902",
    };
    EXPECT_EQ(golden, frames);
}

TEST_F(ParticleSystemTest, ParticlesMoveByTheTimePassedAndDieAtZeroEnergy) {
    core::ptr<Effect> system = System("x='0' y='0'");
    ParticleSystem& particles = AsSystem(system);
    Particle mover = Still(10, 0, 1.0f);
    mover.vx = 100;
    mover.ay = 80;
    mover.spin = 2;
    particles.AddParticle(mover);
    particles.AddParticle(Still(0, 0, 0.5f));  // dies at exactly 0 after 400 ms
    Particle centred = Still(0, 0, 5.0f);      // on the centre: no pull
    centred.radial = 50;
    centred.tangential = 50;
    particles.AddParticle(centred);

    system->UpdateAt(1000);  // no time passed: nothing moves
    EXPECT_EQ("1.000 10.000 0.000 100.000 0.000 0.000 2.000", Row(particles.GetParticles()[0]));
    system->UpdateAt(1400);  // half a time unit
    // The 0.5 particle reached exactly 0 and was removed, leaving two.
    ASSERT_EQ(2u, particles.GetParticles().size());
    // Velocity changes before position: vy = 80 × 0.5 = 40, then y = 40 × 0.5 = 20. Also x = 10 +
    // 100 × 0.5 = 60 and angle = 2 × 0.5 = 1.
    EXPECT_EQ("0.500 60.000 20.000 100.000 40.000 1.000 2.000", Row(particles.GetParticles()[0]));
    EXPECT_EQ("4.500 0.000 0.000 0.000 0.000 0.000 0.000", Row(particles.GetParticles()[1]));
    EXPECT_TRUE(system->IsAlive());
    // By 5000 every energy is used up, and an empty system is no longer alive.
    system->UpdateAt(5000);
    EXPECT_TRUE(particles.GetParticles().empty());
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleSystemTest, RadialAndTangentialPullAroundTheSystemsPosition) {
    core::ptr<Effect> system = System("x='100' y='100'");
    Particle p = Still(110, 100, 10.0f);  // right of the centre
    p.radial = -8;
    p.tangential = 4;
    AsSystem(system).AddParticle(p);
    // From (110, 100) the outward direction is +x, so radial -8 gives vx -8 and tangential 4 gives
    // vy 4; one unit moves the particle to (102, 104).
    system->UpdateAt(1800);  // one time unit
    EXPECT_EQ("9.000 102.000 104.000 -8.000 4.000 0.000 0.000",
              Row(AsSystem(system).GetParticles()[0]));
}

TEST_F(ParticleSystemTest, TheBufferGrowsByDoublingRoomAndNeverShrinks) {
    core::ptr<Effect> system = System("");
    std::vector<std::string> created;
    // The first particle fits the room the system starts with. Later creations give room for 3, 6,
    // 11 and 20 particles, at six vertices each.
    for (int i = 1; i <= 12; ++i) {
        renderer_.calls.clear();
        AsSystem(system).AddParticle(Still(0, 0, 1));
        if (!renderer_.calls.empty()) {
            created.push_back(std::to_string(i) + ": " + renderer_.calls[0]);
        }
    }
    EXPECT_EQ((std::vector<std::string>{"2: CreateVertexBuffer 18", "4: CreateVertexBuffer 36",
                                        "7: CreateVertexBuffer 66", "12: CreateVertexBuffer 120"}),
              created);
    // All particles are dead by then, yet the capacity stays at 120.
    system->UpdateAt(999999);
    EXPECT_EQ(120, AsSystem(system).GetVertexBuffer()->GetCapacity());
}

TEST_F(ParticleSystemTest, DrawingFillsOneRotatedFadingQuadPerParticle) {
    core::ptr<Effect> system = System(
        "w='4' h='2' start_color='ff000080' end_color='0000ff00' start_size='1' "
        "end_size='0'");
    renderer_.calls.clear();
    system->Draw();
    // Without particles nothing is drawn, but the state is still set.
    EXPECT_EQ((std::vector<std::string>{"SetBlendMode 1", "ClearColorModulation"}),
              renderer_.calls);

    Particle fresh = Still(50, 60, 2.0f);
    Particle half = Still(10, 20, 2.0f);
    half.energy = 1.0f;
    half.angle = 3.14159265f / 2;
    AsSystem(system).AddParticle(fresh);
    AsSystem(system).AddParticle(half);
    renderer_.calls.clear();
    system->Draw();
    auto* buffer = static_cast<MemoryVertexBuffer*>(AsSystem(system).GetVertexBuffer());
    // Three calls: the two state calls, then one draw of the buffer with a null second argument.
    ASSERT_EQ(3u, renderer_.calls.size());
    EXPECT_EQ("DrawVertexBuffer " + testsupport::RecordingRender::Address(buffer) + " " +
                  testsupport::RecordingRender::Address(nullptr),
              renderer_.calls[2]);
    // Two particles at six vertices each give 12.
    ASSERT_EQ(12, buffer->GetCount());

    struct Expected {
        float x, y, u, v;
    };
    // Full size at birth, corners left-top, right-top, right-bottom twice,
    // left-bottom, left-top.
    const Expected fresh_corners[] = {{48, 59, 0, 0}, {52, 59, 1, 0}, {52, 61, 1, 1},
                                      {52, 61, 1, 1}, {48, 61, 0, 1}, {48, 59, 0, 0}};
    // Half size and turned a quarter clockwise: (x, y) -> (-y, x).
    const Expected half_corners[] = {{10.5f, 19, 0, 0}, {10.5f, 21, 1, 0}, {9.5f, 21, 1, 1},
                                     {9.5f, 21, 1, 1},  {9.5f, 19, 0, 1},  {10.5f, 19, 0, 0}};
    for (int i = 0; i < 6; ++i) {
        const auto& v = buffer->vertices[static_cast<size_t>(i)];
        EXPECT_FLOAT_EQ(fresh_corners[i].x, v.position.x) << i;
        EXPECT_FLOAT_EQ(fresh_corners[i].y, v.position.y) << i;
        EXPECT_FLOAT_EQ(fresh_corners[i].u, v.uv.x) << i;
        EXPECT_FLOAT_EQ(fresh_corners[i].v, v.uv.y) << i;
        EXPECT_EQ("ff000080", v.colour.ToHex());
        const auto& w = buffer->vertices[static_cast<size_t>(6 + i)];
        EXPECT_NEAR(half_corners[i].x, w.position.x, 1e-5) << i;
        EXPECT_NEAR(half_corners[i].y, w.position.y, 1e-5) << i;
        // Energy 1 of 2 is half way, so the size is 0.5, giving a 2 by 1 quad, and red and blue
        // each sit half way between full and none.
        EXPECT_FLOAT_EQ(0.5f, w.colour.r);
        EXPECT_FLOAT_EQ(0.5f, w.colour.b);
    }
}

TEST_F(ParticleSystemTest, AParticleBornWithoutEnergyDrawsAtItsEndState) {
    core::ptr<Effect> system = System("w='2' h='2' start_size='1' end_size='3'");
    AsSystem(system).AddParticle(Still(0, 0, 0.0f));
    system->Draw();
    auto* buffer = static_cast<MemoryVertexBuffer*>(AsSystem(system).GetVertexBuffer());
    // end_size 3 times w 2 gives a quad 6 wide around 0, so the first corner is at -3.
    EXPECT_FLOAT_EQ(-3.0f, buffer->vertices[0].position.x);
}

TEST_F(ParticleSystemTest, AClonesParticlesMoveApartFromTheSources) {
    core::ptr<Effect> system = System("w='1' h='1'", "<emitter period='100'/>");
    Particle p = Still(5, 5, 2.0f);
    p.vx = 80;
    AsSystem(system).AddParticle(p);
    AsSystem(system).AddParticle(p);
    renderer_.calls.clear();
    core::ptr<Effect> copy(system->Clone());
    // The clone creates its own buffer, with room for four particles, and makes no other device
    // call.
    EXPECT_EQ((std::vector<std::string>{"CreateVertexBuffer 24"}), renderer_.calls);
    ASSERT_EQ(1u, copy->GetChildren().size());
    EXPECT_NE(system->GetChildren()[0].get(), copy->GetChildren()[0].get());

    copy->UpdateAt(1800);
    // One unit at vx 80 takes the copy's particle from 5 to 85, while the source's particle does
    // not move.
    EXPECT_FLOAT_EQ(85.0f, AsSystem(copy).GetParticles()[0].x);
    EXPECT_FLOAT_EQ(5.0f, AsSystem(system).GetParticles()[0].x);
}

TEST_F(ParticleSystemTest, TheCurrentSlotFollowsStartsAndUpdatesAndForgetsTheDead) {
    core::ptr<Effect> outer = System("",
                                     "<particle_system><emitter period='100000'/></particle_system>"
                                     "<emitter period='0' count='1'/>");
    Effect* inner = outer->GetChildren()[0].get();
    outer->Start(false);
    // After Start the slot holds the inner system, not the outer one.
    EXPECT_EQ(inner, CurrentParticleSystem::Get());
    // The inner system updates before the emitter, so the emitter feeds it.
    outer->UpdateAt(1010);
    EXPECT_EQ(1u, AsSystem(outer->GetChildren()[0]).GetParticles().size());
    // The outer system gets nothing from its own emitter.
    EXPECT_TRUE(AsSystem(outer).GetParticles().empty());

    outer.reset();
    // Releasing the outer system, and with it the inner one, empties the slot.
    EXPECT_EQ(nullptr, CurrentParticleSystem::Get());
    // An emitter without a current system adds nothing anywhere.
    core::ptr<Effect> orphan(effects::ParticleEmitter::Create(Element("<emitter count='5'/>")));
    orphan->Start(false);
    // With nothing to feed and no particles of its own, the emitter is not alive after Start.
    EXPECT_FALSE(orphan->IsAlive());
}

}  // namespace
