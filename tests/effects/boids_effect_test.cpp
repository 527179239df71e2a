/*
 * Tests the boids effect: a flock whose members StepFlock moves under FlockRules, pushing apart,
 * aligning, drawing together, pulling back into a bound, fleeing the mouse and keeping speed
 * limits, and which draws each boid under its own rotation. The fixture installs a fake mouse and
 * seeds the shared random generator so flocks start the same way on each run. Some tests step
 * whole effects built from XML through Run; others call StepFlock directly on hand-built boids,
 * with a zero step when only the velocity change matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "effects/boids_effect.h"
#include "effects/boids_flock.h"
#include "effects/effect.h"
#include "effects_fixture.h"
#include "input/mouse.h"
#include "math/matrix4.h"
#include "math/random.h"
#include "support/log_capture.h"

namespace {

using effects::Boid;
using effects::BoidsEffect;
using effects::Effect;
using effects::FlockRules;
using effectstest::EffectsTest;

constexpr float kPi = 3.14159265f;

// A boid without a sprite, for the flock rules alone.
Boid BoidAt(int32_t index, float x, float y, float vx, float vy) {
    Boid boid;
    boid.index = index;
    boid.x = x;
    boid.y = y;
    boid.vx = vx;
    boid.vy = vy;
    return boid;
}

// The rectangles of the recorded "DrawTile left top right bottom ..." calls.
std::vector<math::Rect> DrawnTiles(const std::vector<std::string>& calls) {
    std::vector<math::Rect> tiles;
    for (const std::string& call : calls) {
        std::istringstream words(call);
        std::string name;
        math::Rect rect;
        words >> name >> rect.left >> rect.top >> rect.right >> rect.bottom;
        if (name == "DrawTile") {
            tiles.push_back(rect);
        }
    }
    return tiles;
}

// Records the world matrices so a test can see where each boid is turned.
class MatrixRecordingRender : public effectstest::BufferRecordingRender {
public:
    // Forwards to the base so the call list still records MultiplyWorld, then keeps the matrix
    // itself for geometric checks.
    void MultiplyWorld(const math::Matrix4& m) override {
        BufferRecordingRender::MultiplyWorld(m);
        matrices.push_back(m);
    }
    std::vector<math::Matrix4> matrices;
};

class BoidsTest : public EffectsTest {
protected:
    // Seed 11 makes the random starting flock repeat across runs; tests needing two identical
    // flocks reseed just before building each.
    BoidsTest() {
        mouse_ = new effectstest::FakeMouse();
        input::Mouse::Instance()->SetImplementation(mouse_);
        math::Random::Instance()->Seed(11);
    }
    core::ptr<BoidsEffect> Boids(const std::string& xml) {
        return core::ptr<BoidsEffect>(static_cast<BoidsEffect*>(BoidsEffect::Create(Element(xml))));
    }
    // Steps the flock `steps` times, 16 ms apart, from a start at 1000.
    static void Run(BoidsEffect& boids, int steps) {
        boids.Start(false);
        for (int i = 1; i <= steps; ++i) {
            boids.UpdateAt(1000 + 16 * static_cast<uint32_t>(i));
        }
    }
    static float MeanDistance(const BoidsEffect& boids, const math::Vector2& from) {
        float sum = 0.0f;
        for (const Boid& b : boids.GetBoids()) {
            sum += std::hypot(b.x - from.x, b.y - from.y);
        }
        return sum / static_cast<float>(boids.GetBoids().size());
    }

    effectstest::FakeMouse* mouse_;
};

// 40 boids capped at 150 px/s with the mouse far away, so only the bound pulls; after 3000 steps
// of 16 ms each boid must lie inside its 200 by 160 bound widened by the margin and never exceed
// the cap beyond rounding.
TEST_F(BoidsTest, TheFlockStaysInsideItsBoundOverManySteps) {
    mouse_->position = math::Vector2(-1000, -1000);
    core::ptr<BoidsEffect> boids = Boids(
        "<boids x='150' y='100' count='40' max_speed='150'>"
        "<bound x='50' y='20' w='200' h='160'/></boids>");
    ASSERT_EQ(40u, boids->GetBoids().size());
    Run(*boids, 3000);
    // The pull back is 50 px/s per step, so a boid at full speed overshoots
    // an edge by a few pixels before it turns.
    const float margin = 10.0f;
    for (const Boid& b : boids->GetBoids()) {
        EXPECT_GE(b.x, 50.0f - margin) << b.index;
        EXPECT_LE(b.x, 250.0f + margin) << b.index;
        EXPECT_GE(b.y, 20.0f - margin) << b.index;
        EXPECT_LE(b.y, 180.0f + margin) << b.index;
        EXPECT_LE(std::hypot(b.vx, b.vy), 150.0f + 1e-2f) << b.index;
    }
}

// Both flocks are built right after Seed(5), so they start from the same positions and differ only
// in from_mouse_k; the fleeing one must end more than 20 px further from the pointer on average.
TEST_F(BoidsTest, TheFlockMovesAwayFromAMousePlacedAmongIt) {
    const math::Vector2 pointer(400, 300);
    mouse_->position = pointer;
    const std::string flock = "<boids x='400' y='300' count='20' vis_distance='80' ";
    math::Random::Instance()->Seed(5);
    core::ptr<BoidsEffect> calm = Boids(flock + "/>");
    math::Random::Instance()->Seed(5);
    core::ptr<BoidsEffect> shy = Boids(flock + "from_mouse_k='2'/>");
    Run(*calm, 20);
    Run(*shy, 20);
    EXPECT_GT(MeanDistance(*shy, pointer), MeanDistance(*calm, pointer) + 20.0f);

    // A single boid at rest beside the pointer is pushed straight away from it.
    FlockRules rules;
    // Worked: the boid is 10 px right of the pointer, so k = 1 adds 10 to vx; 10 is under
    // min_speed, so it is scaled by 1.1 to 11, and the 1 s step moves x from 410 to 421.
    rules.from_mouse_k = 1.0f;
    std::vector<Boid> one{BoidAt(0, 410.0f, 300.0f, 0.0f, 0.0f)};
    effects::StepFlock(one, rules, 1.0f);
    EXPECT_FLOAT_EQ(11.0f, one[0].vx);  // 10 px of flee, then 1.1 below min_speed
    EXPECT_FLOAT_EQ(0.0f, one[0].vy);
    EXPECT_FLOAT_EQ(421.0f, one[0].x);
}

// With a step of 0 s positions stay fixed, so each case isolates the velocity change. A boid at x
// = -80 gets the full 50 px/s push back while one at x = -50 gets none; speed 500 is kept and
// speed 1000 is scaled back to 500 along the same direction; the follower ends at 10 + 0.04 - 4 +
// 1.25 = 7.29.
TEST_F(BoidsTest, EachRuleChangesTheVelocityOncePerStep) {
    mouse_->position = math::Vector2(-1000, -1000);
    FlockRules rules;
    rules.min_speed = 0.0f;
    struct Case {
        const char* name;
        std::vector<Boid> boids;
        Boid expected;  // the first boid after a step of 0 s
    };
    const Case cases[] = {
        {"left of the bound", {BoidAt(0, -80, 0, 20, 0)}, BoidAt(0, -80, 0, 70, 0)},
        {"right and below", {BoidAt(0, 900, 700, 0, 0)}, BoidAt(0, 900, 700, -50, -50)},
        {"on the edge", {BoidAt(0, -50, 650, 20, 0)}, BoidAt(0, -50, 650, 20, 0)},
        {"too fast", {BoidAt(0, 0, 0, 300, 400)}, BoidAt(0, 0, 0, 300, 400)},
        {"faster than max", {BoidAt(0, 0, 0, 600, 800)}, BoidAt(0, 0, 0, 300, 400)},
        // The follower sees its leader 4 px ahead: pushed back by the offset,
        // aligned by 1/8 of the speed difference, drawn in by 1/100 of it.
        {"follower",
         {BoidAt(0, 0, 0, 10, 0), BoidAt(1, 4, 0, 20, 0)},
         BoidAt(0, 0, 0, 10.0f + 0.04f - 4.0f + 1.25f, 0)},
        // The leader does not see the follower behind it.
        {"leader", {BoidAt(1, 4, 0, 20, 0), BoidAt(0, 0, 0, 10, 0)}, BoidAt(1, 4, 0, 20, 0)},
    };
    // Only the first boid is checked; later ones serve as its neighbours.
    for (const Case& c : cases) {
        std::vector<Boid> boids = c.boids;
        effects::StepFlock(boids, rules, 0.0f);
        EXPECT_NEAR(c.expected.vx, boids[0].vx, 1e-4f) << c.name;
        EXPECT_NEAR(c.expected.vy, boids[0].vy, 1e-4f) << c.name;
        EXPECT_FLOAT_EQ(c.expected.x, boids[0].x) << c.name;
    }

    // Below min_speed a boid speeds up by a tenth per step; at rest it stays.
    std::vector<Boid> slow{BoidAt(0, 0, 0, 30, 40), BoidAt(1, 500, 500, 0, 0)};
    // Default rules: speed 50 is under min_speed, so (30, 40) becomes (33, 44) and the 0.5 s step
    // moves x by 16.5; the boid at rest is scaled too but stays at zero.
    effects::StepFlock(slow, FlockRules(), 0.5f);
    EXPECT_FLOAT_EQ(33.0f, slow[0].vx);
    EXPECT_FLOAT_EQ(44.0f, slow[0].vy);
    EXPECT_FLOAT_EQ(16.5f, slow[0].x);
    EXPECT_FLOAT_EQ(0.0f, slow[1].vx);
    EXPECT_FLOAT_EQ(500.0f, slow[1].x);
}

// Empty flocks, zero-sized bounds at the flock's own spot, and distances and speeds all zero must
// still leave every coordinate and velocity finite after 50 steps; Stop then ends each effect.
TEST_F(BoidsTest, EmptyFlocksAndZeroSizedBoundsStepWithoutTrouble) {
    mouse_->position = math::Vector2(100, 100);
    for (const char* xml : {"<boids count='0'/>", "<boids count='0'><bound/></boids>",
                            "<boids x='100' y='100' from_mouse_k='1'><bound/></boids>",
                            "<boids x='5' y='5' vis_distance='0' min_distance='0' "
                            "max_speed='0' min_speed='0'><bound x='5' y='5'/></boids>"}) {
        core::ptr<BoidsEffect> boids = Boids(xml);
        Run(*boids, 50);
        EXPECT_TRUE(boids->IsAlive()) << xml;
        for (const Boid& b : boids->GetBoids()) {
            EXPECT_TRUE(std::isfinite(b.x) && std::isfinite(b.y)) << xml;
            EXPECT_TRUE(std::isfinite(b.vx) && std::isfinite(b.vy)) << xml;
        }
        boids->Stop();
        EXPECT_FALSE(boids->IsAlive()) << xml;
    }
    // Without a count the flock has five boids.
    EXPECT_EQ(5u, Boids("<boids/>")->GetBoids().size());
}

// The heading is the angle that turns the sprite's negative x axis onto the velocity: moving right
// gives pi, left 0, and up on screen (negative y) pi/2; a boid at rest also gets pi/2.
TEST_F(BoidsTest, TheHeadingTurnsTheSpritesNegativeXOntoTheDirectionOfTravel) {
    struct Case {
        float vx, vy, heading;
    };
    for (const Case& c :
         {Case{1, 0, kPi}, Case{0, -1, kPi / 2}, Case{-1, 0, 0}, Case{0, 1, 3 * kPi / 2},
          Case{0, 0, kPi / 2}, Case{3, 3, 5 * kPi / 4}, Case{-2, 2, 7 * kPi / 4}}) {
        EXPECT_NEAR(c.heading, effects::BoidHeading(c.vx, c.vy), 1e-5f) << c.vx << " " << c.vy;
    }
}

// The filtering attribute is matched case-sensitively: only the lowercase names choose point (1),
// linear (2) or anisotropic (3), and anything else, including 'Point' and empty, gives 2. Draw
// reads the device's mode first and restores it, 1 here, when done.
TEST_F(BoidsTest, DrawingTurnsEachBoidAboutItsPositionUnderItsOwnFiltering) {
    MatrixRecordingRender device;
    render::Render::Instance()->SetImplementation(&device);
    struct Case {
        const char* filtering;
        int32_t mode;
    };
    for (const Case& c : {Case{"point", 1}, Case{"linear", 2}, Case{"anisotropic", 3},
                          Case{"Linear", 2}, Case{"Point", 2}, Case{"", 2}}) {
        core::ptr<BoidsEffect> boids =
            Boids(std::string("<boids x='30' y='40' count='3' filtering='") + c.filtering + "'/>");
        device.calls.clear();
        device.matrices.clear();
        device.filter_mode = render::FilterMode::Point;
        boids->Draw();
        ASSERT_EQ(3u, device.matrices.size());
        EXPECT_EQ("GetFiltering", device.calls.front());
        EXPECT_EQ("SetFiltering " + std::to_string(c.mode), device.calls[1]) << c.filtering;
        EXPECT_EQ("SetFiltering 1", device.calls.back());
        // Each boid's matrix must leave its position fixed and carry the point one unit behind it
        // along x onto the unit velocity, so the sprite rotates about the boid and faces its
        // travel.
        for (size_t i = 0; i < 3; ++i) {
            const Boid& b = boids->GetBoids()[i];
            const math::Vector2 pivot = device.matrices[i].Transform(math::Vector2(b.x, b.y));
            EXPECT_NEAR(b.x, pivot.x, 1e-3f);
            EXPECT_NEAR(b.y, pivot.y, 1e-3f);
            const float speed = std::hypot(b.vx, b.vy);
            const math::Vector2 nose = device.matrices[i].Transform(math::Vector2(b.x - 1, b.y));
            EXPECT_NEAR(b.vx / speed, nose.x - b.x, 1e-3f);
            EXPECT_NEAR(b.vy / speed, nose.y - b.y, 1e-3f);
        }
    }
    // Puts back the fixture's recorder so the local device, destroyed when this test ends, is no
    // longer installed.
    render::Render::Instance()->SetImplementation(&renderer_);
}

// A clone copies positions and velocities exactly and is alive without a Start; SetPosition on it
// does not move its boids, and one more update of the clone alone makes its first boid differ from
// the source's.
TEST_F(BoidsTest, ACopyKeepsTheFlockWhereItWasAndStepsOnItsOwn) {
    mouse_->position = math::Vector2(-1000, -1000);
    core::ptr<BoidsEffect> boids = Boids("<boids x='200' y='200' count='4'/>");
    Run(*boids, 10);
    core::ptr<Effect> copy(boids->Clone());
    copy->SetPosition(math::Vector2(600, 500));
    const auto& copied = static_cast<BoidsEffect&>(*copy).GetBoids();
    ASSERT_EQ(4u, copied.size());
    for (size_t i = 0; i < copied.size(); ++i) {
        EXPECT_EQ(boids->GetBoids()[i].x, copied[i].x);
        EXPECT_EQ(boids->GetBoids()[i].vy, copied[i].vy);
    }
    EXPECT_TRUE(copy->IsAlive());
    copy->UpdateAt(1000 + 16 * 11);
    EXPECT_NE(boids->GetBoids()[0].x, copied[0].x);
}

// The sprite file gives a 10 by 8 frame, so each DrawTile spans from a boid's position to 10 px
// right and 8 px down; each boid holds its own sprite object, giving three distinct pointers.
TEST_F(BoidsTest, EachBoidDrawsItsOwnSpriteCopyAtItsPositionInsideItsTurn) {
    mouse_->position = math::Vector2(-1000, -1000);
    dir_.Write("sprites/boid.xml",
               "<sprite w='10' h='8'><animation name='fly' default='1' loop='1'>"
               "<frame length='50'/></animation></sprite>");
    core::ptr<BoidsEffect> boids =
        Boids("<boids x='30' y='40' count='3' filename='sprites/boid.xml'/>");
    Run(*boids, 5);
    renderer_.calls.clear();
    boids->Draw();

    const std::vector<math::Rect> tiles = DrawnTiles(renderer_.calls);
    ASSERT_EQ(3u, tiles.size());
    std::set<const game::Sprite*> sprites;
    for (size_t i = 0; i < tiles.size(); ++i) {
        const Boid& b = boids->GetBoids()[i];
        EXPECT_NEAR(b.x, tiles[i].left, 1e-3f) << i;
        EXPECT_NEAR(b.y, tiles[i].top, 1e-3f) << i;
        EXPECT_NEAR(b.x + 10, tiles[i].right, 1e-3f) << i;
        EXPECT_NEAR(b.y + 8, tiles[i].bottom, 1e-3f) << i;
        sprites.insert(b.sprite.get());
    }
    EXPECT_EQ(3u, sprites.size());
    // Every sprite is drawn under its boid's turn and nothing leaks past it.
    std::vector<std::string> shape;
    for (const std::string& call : renderer_.calls) {
        const std::string name = call.substr(0, call.find(' '));
        if (name == "PushWorld" || name == "MultiplyWorld" || name == "DrawTile" ||
            name == "PopWorld") {
            shape.push_back(name);
        }
    }
    // One Push, Multiply, DrawTile, Pop group per boid, in that order, keeps each rotation from
    // reaching the next sprite.
    const std::vector<std::string> one_boid{"PushWorld", "MultiplyWorld", "DrawTile", "PopWorld"};
    ASSERT_EQ(12u, shape.size());
    for (size_t i = 0; i < shape.size(); i += 4) {
        EXPECT_TRUE(std::equal(one_boid.begin(), one_boid.end(), shape.begin() + i)) << i;
    }

    // A copy flies its own flock but draws the same sprites.
    core::ptr<Effect> copy(boids->Clone());
    const auto& copied = static_cast<BoidsEffect&>(*copy).GetBoids();
    for (size_t i = 0; i < copied.size(); ++i) {
        EXPECT_EQ(boids->GetBoids()[i].sprite.get(), copied[i].sprite.get()) << i;
    }
}

// A missing file logs a line starting with 'LOAD: ' and the path, one that fails to parse logs
// 'Error loading sprite: ' and the path, and in both cases the boids still step but draw no tiles.
TEST_F(BoidsTest, AMissingOrBrokenSpriteFileIsLoggedAndTheBoidsDrawNothing) {
    dir_.Write("sprites/broken.xml", "<sprite><animation></sprite>");
    struct Case {
        const char* file;
        const char* logged;
    };
    for (const Case& c : {Case{"sprites/missing.xml", "LOAD: sprites/missing.xml"},
                          Case{"sprites/broken.xml", "Error loading sprite: sprites/broken.xml"}}) {
        testsupport::LogCapture log;
        core::ptr<BoidsEffect> boids =
            Boids(std::string("<boids x='30' y='40' count='3' filename='") + c.file + "'/>");
        Run(*boids, 3);
        renderer_.calls.clear();
        boids->Draw();
        EXPECT_TRUE(DrawnTiles(renderer_.calls).empty()) << c.file;
        // Only the prefix is matched, so anything after the path does not matter.
        EXPECT_TRUE(std::any_of(log.Lines().begin(), log.Lines().end(), [&](const auto& line) {
            return line.rfind(c.logged, 0) == 0;
        })) << c.file;
    }
}

}  // namespace
