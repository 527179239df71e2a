/*
 * Tests the affine effect, which animates a matrix and colour between timed key frames and
 * publishes them on the shared TransformStack while its children update and draw. StackReader,
 * added as a child, records what it sees there, and the fixture's renderer_ records the
 * world-matrix calls made on the device. The cases cover lifetime, interpolation between keys,
 * nesting, cloning and particle emitters placed by the matrix.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "effects/affine_effect.h"
#include "effects/effect.h"
#include "effects/particle_system.h"
#include "effects/transform_stack.h"
#include "effects_fixture.h"
#include "math/matrix4.h"

namespace {

using effects::AffineEffect;
using effects::Effect;
using effects::TransformStack;
using effectstest::EffectsTest;

// Writes down the transform stack's entry whenever it is updated or drawn.
class StackReader : public Effect {
public:
    // Runs inside the parent's update, so it records the entry the affine has pushed at that
    // moment.
    void UpdateAt(uint32_t) override { seen_in_update.push_back(Current()); }
    void Draw() override { seen_in_draw.push_back(Current()); }
    bool IsAlive() const override { return true; }

    static TransformStack::Entry Current() {
        return TransformStack::Entry{TransformStack::Instance()->GetMatrix(),
                                     TransformStack::Instance()->GetColor()};
    }
    std::vector<TransformStack::Entry> seen_in_update;
    std::vector<TransformStack::Entry> seen_in_draw;
};

// Placed at (10, 20); over 500 ms it moves 100 px along x and its alpha rises from 0 to 1, so
// halfway is a 50 px move at alpha 0.5.
const char* const kMove =
    "<affine x='10' y='20'>"
    "<key tm='0'><scale x='1' y='1'/><color value='ffffff00'/></key>"
    "<key tm='500'><scale x='1' y='1'/><move x='100' y='0'/><color value='ffffffff'/></key>"
    "</affine>";

// With the start at 1000 ms, as the updates assume, an affine is alive through 1000 plus its last
// key's time and dead one millisecond later; a delay does not extend that, an affine without keys
// lives only at its start, and a looping one still reports alive after Stop.
TEST_F(EffectsTest, AnAffineLivesForItsLengthFromItsStartWhateverItsDelay) {
    struct Case {
        const char* xml;
        uint32_t last_alive;  // elapsed ms
    };
    const Case cases[] = {
        {kMove, 500},
        {"<affine delay='200'><key tm='0'/><key tm='500'/></affine>", 500},
        {"<affine/>", 0},
    };
    for (const Case& c : cases) {
        core::ptr<Effect> affine(AffineEffect::Create(Element(c.xml)));
        affine->Start(false);
        affine->UpdateAt(1000 + c.last_alive);
        EXPECT_TRUE(affine->IsAlive()) << c.xml;
        affine->UpdateAt(1000 + c.last_alive + 1);
        EXPECT_FALSE(affine->IsAlive()) << c.xml;
    }
    core::ptr<Effect> looping(
        AffineEffect::Create(Element("<affine loop='true'><key tm='0'/><key tm='100'/></affine>")));
    looping->Start(false);
    looping->Stop();
    looping->UpdateAt(100000);
    EXPECT_TRUE(looping->IsAlive());
}

TEST_F(EffectsTest, AnAffineHandsItsKeyFramesDownWhileChildrenUpdateAndDraw) {
    AffineEffect* affine = static_cast<AffineEffect*>(AffineEffect::Create(Element(kMove)));
    core::ptr<Effect> owner(affine);
    StackReader* reader = new StackReader();
    affine->AddChild(reader);
    affine->Start(false);

    // 250 ms into the 500 ms animation, halfway between the keys.
    affine->UpdateAt(1250);
    ASSERT_EQ(1u, reader->seen_in_update.size());
    const TransformStack::Entry& halfway = reader->seen_in_update[0];
    EXPECT_EQ(math::Matrix4::Translation(50, 0, 0), halfway.matrix);
    EXPECT_FLOAT_EQ(0.5f, halfway.color.a);
    // Outside the affine effect the entry is back to identity and white.
    EXPECT_EQ(math::Matrix4::Identity, TransformStack::Instance()->GetMatrix());
    EXPECT_FLOAT_EQ(1.0f, TransformStack::Instance()->GetColor().a);

    renderer_.calls.clear();
    affine->Draw();
    ASSERT_EQ(1u, reader->seen_in_draw.size());
    EXPECT_EQ(halfway.matrix, reader->seen_in_draw[0].matrix);
    // Drawing wraps the child's draw: move to the affine's place, apply the animated matrix, then
    // move back by the same offset, so the animation scales and turns about (10, 20) rather than
    // the origin.
    const std::vector<std::string> expected = {
        "PushWorld",
        "MultiplyWorld 1 0 0 10 0 1 0 20 0 0 1 0 0 0 0 1",
        "MultiplyWorld 1 0 0 50 0 1 0 0 0 0 1 0 0 0 0 1",
        "MultiplyWorld 1 0 0 -10 0 1 0 -20 0 0 1 0 0 0 0 1",
        "PopWorld",
    };
    EXPECT_EQ(expected, renderer_.calls);
}

// The inner affine's update replaces the outer entry rather than multiplying into it, so the
// reader sees the plain 7 px move, not one doubled by the outer scale.
TEST_F(EffectsTest, NestedAffinesPublishOnlyTheInnerEntry) {
    core::ptr<Effect> outer(AffineEffect::Create(Element(
        "<affine><key tm='0'><scale x='2' y='2'/></key><key tm='100'><scale x='2' y='2'/></key>"
        "<affine><key tm='0'><move x='7' y='0'/><scale x='1' y='1'/></key>"
        "<key tm='100'><move x='7' y='0'/><scale x='1' y='1'/></key></affine></affine>")));
    StackReader* reader = new StackReader();
    outer->GetChildren()[0]->AddChild(reader);
    outer->Start(false);
    outer->UpdateAt(1050);
    ASSERT_EQ(1u, reader->seen_in_update.size());
    EXPECT_EQ(math::Matrix4::Translation(7, 0, 0), reader->seen_in_update[0].matrix);

    renderer_.calls.clear();
    outer->Draw();
    // Both animations reach the device's world matrix.
    EXPECT_EQ(10u, renderer_.calls.size());
}

// A clone keeps the source's position unless moved and stays inactive until started itself; moved
// to (300, 400) and started at 1100, its update at 1350 is again halfway, and its draw translates
// to its new place.
TEST_F(EffectsTest, AnAffineCloneKeepsTheAnimationAndAnimatesAboutItsOwnPlace) {
    core::ptr<Effect> source(AffineEffect::Create(Element(kMove)));
    source->Start(false);
    core::ptr<Effect> kept_place(source->Clone());
    core::ptr<Effect> moved(source->Clone());
    moved->SetPosition(math::Vector2(300, 400));
    EXPECT_EQ(10.0f, kept_place->GetX());
    EXPECT_FALSE(moved->IsActive());

    SetTime(1100);
    moved->Start(false);
    moved->UpdateAt(1350);
    EXPECT_EQ(math::Matrix4::Translation(50, 0, 0),
              static_cast<AffineEffect&>(*moved).GetTransform().matrix);
    renderer_.calls.clear();
    moved->Draw();
    EXPECT_EQ("MultiplyWorld 1 0 0 300 0 1 0 400 0 0 1 0 0 0 0 1", renderer_.calls[1]);
}

// The emitter is born where the affine's matrix puts it, so the particle's place carries the (40,
// 60) move; the update at 1020 is past the emitter's 10 ms delay.
TEST_F(EffectsTest, EmittersUnderAnAffineAreBornWhereItsMatrixPutsThePoint) {
    core::ptr<Effect> system = LoadEffect(
        "<effect><particle_system><affine x='0'>"
        "<key tm='0'><move x='40' y='60'/><scale x='1' y='1'/></key>"
        "<key tm='100'><move x='40' y='60'/><scale x='1' y='1'/></key>"
        "<emitter count='1' delay='10'/></affine></particle_system></effect>");
    system->Start(false);
    system->UpdateAt(1020);
    const auto& particles =
        static_cast<effects::ParticleSystem&>(*system->GetChildren()[0]).GetParticles();
    ASSERT_EQ(1u, particles.size());
    EXPECT_FLOAT_EQ(41.0f, particles[0].x);
    EXPECT_FLOAT_EQ(61.0f, particles[0].y);
}

}  // namespace
