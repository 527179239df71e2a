/*
 * Checks the fly effect, which carries its child effects along a straight or bowed path between a
 * configured end and its own position, then hands its finish effect to the shared effect layer
 * once it passes the end. Each test builds a fly from XML through the fixture, places it, starts
 * it at time 1000 and drives it with UpdateAt. It then reads GetCurrent, GetDuration, IsAlive and
 * the layer's Count. When no speed is given the numbers follow 200 units per second: 400 units
 * take the 2000 ms the first test expects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "effects/effect.h"
#include "effects/effect_layer.h"
#include "effects/fly_effect.h"
#include "effects/transform_stack.h"
#include "effects_fixture.h"
#include "math/matrix4.h"
#include "math/random.h"

namespace {

using effects::Effect;
using effects::EffectLayer;
using effects::FlyEffect;
using effectstest::EffectsTest;

// A fly of one image from (0, 0) to wherever it stands, with a 2x2 image as
// its finish effect so the layer's draw shows where the finish went.
class FlyEffectTest : public EffectsTest {
protected:
    // The static_cast holds because FlyEffect::Create is always given a fly element here. The
    // fixture keeps the parsed element alive for the whole test.
    core::ptr<FlyEffect> Fly(const std::string& attributes) {
        return core::ptr<FlyEffect>(static_cast<FlyEffect*>(FlyEffect::Create(
            Element("<fly " + attributes + "><image/><finish_effect><image w='2' h='2'/>" +
                    "</finish_effect></fly>"))));
    }
    // Places the fly like a spawner would and starts it at time 1000.
    void StartAt(FlyEffect& fly, float x, float y) {
        // The position must be set before Start, because the cases below show Start taking the
        // free end of the path from it.
        fly.SetPosition(math::Vector2(x, y));
        // Starting at 1000 makes every later UpdateAt time an offset from 1000; for example, 1500
        // is 500 ms into the flight.
        SetTime(1000);
        fly.Start(false);
    }
    // Where the layer draws its finish images, as "DrawTile" records.
    std::vector<std::string> FinishDraws() {
        renderer_.calls.clear();
        EffectLayer::Instance()->Draw();
        std::vector<std::string> draws;
        for (const std::string& call : renderer_.calls) {
            // Only tile draws are kept, and the last space-separated field of each record is cut
            // off so the expectations compare the rectangle alone.
            if (call.rfind("DrawTile ", 0) == 0) {
                draws.push_back(call.substr(0, call.rfind(' ')));
            }
        }
        return draws;
    }
};

TEST_F(FlyEffectTest, AStraightFlightPassesItsEndsAtConstantSpeedAndFinishesOnce) {
    core::ptr<FlyEffect> fly = Fly("from_x='0' from_y='0'");
    StartAt(*fly, 400.0f, 0.0f);
    // From (0, 0) to (400, 0) at 200 per second gives 2000 ms.
    EXPECT_EQ(2000u, fly->GetDuration());

    struct Step {
        uint32_t now;
        float x;
    };
    // Each x is 400 times the elapsed fraction: 500 of 2000 ms gives 100, and the full 2000 ms
    // gives 400.
    for (const Step& step :
         {Step{1000, 0.0f}, Step{1500, 100.0f}, Step{2000, 200.0f}, Step{3000, 400.0f}}) {
        fly->UpdateAt(step.now);
        EXPECT_FLOAT_EQ(step.x, fly->GetCurrent().x) << step.now;
        EXPECT_FLOAT_EQ(0.0f, fly->GetCurrent().y) << step.now;
    }
    // t = 1 is not past the end yet.
    EXPECT_TRUE(fly->IsAlive());
    EXPECT_EQ(0u, EffectLayer::Instance()->Count());

    // A late update lands beyond the end, but the finish goes to the end itself.
    fly->UpdateAt(3500);
    // At 3500 the fly is 1.25 of the way, so it dies.
    EXPECT_FALSE(fly->IsAlive());
    // The 2 by 2 finish image is centred on the end (400, 0), which gives 399..401 by -1..1.
    EXPECT_EQ((std::vector<std::string>{"DrawTile 399 -1 401 1"}), FinishDraws());
    // A further update must not launch a second finish, so the layer still holds one.
    fly->UpdateAt(3600);
    EXPECT_EQ(1u, EffectLayer::Instance()->Count());
}

TEST_F(FlyEffectTest, TheChildrenAreDrawnAndUpdatedAtThePointReached) {
    core::ptr<FlyEffect> fly = Fly("to_x='140' to_y='170'");
    StartAt(*fly, 20.0f, 10.0f);
    // (20, 10) to (140, 170) is 120 by 160, a length of 200, so the flight takes one second.
    ASSERT_EQ(1000u, fly->GetDuration());
    fly->UpdateAt(1500);
    // Half way at 1500 the fly is at (20 + 60, 10 + 80).
    EXPECT_FLOAT_EQ(80.0f, fly->GetCurrent().x);
    EXPECT_FLOAT_EQ(90.0f, fly->GetCurrent().y);
    // After its update the stack is back to the identity.
    EXPECT_EQ(math::Matrix4::Identity, effects::TransformStack::Instance()->GetMatrix());

    renderer_.calls.clear();
    fly->Draw();
    ASSERT_LE(5u, renderer_.calls.size());
    EXPECT_EQ("PushWorld", renderer_.calls[0]);
    // The draw translates to the own position (20, 10), then by the distance travelled (60, 80),
    // then by (-20, -10), and pops the world last.
    EXPECT_EQ("MultiplyWorld 1 0 0 20 0 1 0 10 0 0 1 0 0 0 0 1", renderer_.calls[1]);
    EXPECT_EQ("MultiplyWorld 1 0 0 60 0 1 0 80 0 0 1 0 0 0 0 1", renderer_.calls[2]);
    EXPECT_EQ("MultiplyWorld 1 0 0 -20 0 1 0 -10 0 0 1 0 0 0 0 1", renderer_.calls[3]);
    EXPECT_EQ("PopWorld", renderer_.calls.back());
}

TEST_F(FlyEffectTest, ABowedFlightLeavesTheLineByDispAtTheKnotAndReturnsToIt) {
    core::ptr<FlyEffect> fly = Fly("from_x='0' from_y='0' disp='0.2' spoint='0.25'");
    StartAt(*fly, 400.0f, 0.0f);
    // The normal of a flight along +x is +y on this screen.
    fly->UpdateAt(1500);
    EXPECT_FLOAT_EQ(100.0f, fly->GetCurrent().x);
    // At the knot (t = 0.25, x = 100) the path is off the line by disp times the length: 0.2 × 400
    // = 80.
    EXPECT_NEAR(80.0f, fly->GetCurrent().y, 1e-3f);
    fly->UpdateAt(3000);
    EXPECT_FLOAT_EQ(400.0f, fly->GetCurrent().x);
    EXPECT_NEAR(0.0f, fly->GetCurrent().y, 1e-3f);

    // The random spread moves the knot by at most rf path lengths.
    math::Random::Instance()->Seed(3);
    fly = Fly("from_x='0' from_y='0' rf='0.1' spoint='0.25'");
    StartAt(*fly, 400.0f, 0.0f);
    fly->UpdateAt(1500);
    EXPECT_LE(std::abs(fly->GetCurrent().y), 40.0f + 1e-3f);
}

TEST_F(FlyEffectTest, ABowKnotOnAnEndStillFliesFromEndToEnd) {
    // A knot at either end, outside 0..1, or not a number must neither give a NaN or infinite
    // point mid-flight nor move the arrival point.
    for (const char* spoint : {"0", "1", "-2", "3", "x"}) {
        core::ptr<FlyEffect> fly =
            Fly(std::string("from_x='0' from_y='0' disp='0.2' spoint='") + spoint + "'");
        StartAt(*fly, 400.0f, 0.0f);
        for (uint32_t now : {1000u, 1500u, 2000u, 2500u}) {
            fly->UpdateAt(now);
            EXPECT_TRUE(std::isfinite(fly->GetCurrent().x) && std::isfinite(fly->GetCurrent().y))
                << "spoint " << spoint << " at " << now;
        }
        fly->UpdateAt(3000);
        EXPECT_FLOAT_EQ(400.0f, fly->GetCurrent().x) << "spoint " << spoint;
        EXPECT_NEAR(0.0f, fly->GetCurrent().y, 1e-3f) << "spoint " << spoint;
    }
}

TEST_F(FlyEffectTest, WhichEndTakesTheOwnPositionFollowsTheGivenEnd) {
    struct Case {
        const char* attributes;
        math::Vector2 from;
        math::Vector2 to;
    };
    // The own position is (300, 400). An end attribute that is left out, such as to_y in the third
    // case, counts as 0.
    const Case cases[] = {
        {"from_x='10' from_y='20'", {10, 20}, {300, 400}},
        {"to_x='10' to_y='20'", {300, 400}, {10, 20}},
        {"to_x='10'", {300, 400}, {10, 0}},
        // With both, the own position replaces the "to" end.
        {"from_x='10' from_y='20' to_x='50' to_y='60'", {10, 20}, {300, 400}},
    };
    for (const Case& c : cases) {
        core::ptr<FlyEffect> fly = Fly(c.attributes);
        StartAt(*fly, 300.0f, 400.0f);
        fly->UpdateAt(1000);
        EXPECT_FLOAT_EQ(c.from.x, fly->GetCurrent().x) << c.attributes;
        EXPECT_FLOAT_EQ(c.from.y, fly->GetCurrent().y) << c.attributes;
        // Updating exactly at start plus duration puts the fly on its far end.
        fly->UpdateAt(1000 + fly->GetDuration());
        EXPECT_FLOAT_EQ(c.to.x, fly->GetCurrent().x) << c.attributes;
        EXPECT_FLOAT_EQ(c.to.y, fly->GetCurrent().y) << c.attributes;
    }
}

TEST_F(FlyEffectTest, AFlightThatCannotMoveFinishesAtItsFirstUpdate) {
    struct Case {
        const char* attributes;
        float x;  // where the fly stands; the other end is (0, 0)
    };
    // Zero, negative or unreadable speed, or a path of length zero, all give duration 0.
    const Case cases[] = {
        {"from_x='0' from_y='0' speed='0'", 100.0f},
        {"from_x='0' from_y='0' speed='-50'", 100.0f},
        {"from_x='0' from_y='0' speed='fast'", 100.0f},
        {"from_x='0' from_y='0'", 0.0f},
        {"from_x='0' from_y='0' disp='0.3'", 0.0f},
    };
    for (const Case& c : cases) {
        // The layer is reset for each case, so Count reflects only this fly's finish.
        EffectLayer::Destroy();
        core::ptr<FlyEffect> fly = Fly(c.attributes);
        StartAt(*fly, c.x, 0.0f);
        EXPECT_EQ(0u, fly->GetDuration()) << c.attributes;
        fly->UpdateAt(1000);
        EXPECT_FALSE(fly->IsAlive()) << c.attributes;
        // The fly stays on its own position, and the finish still goes out once, on the next
        // update.
        EXPECT_FLOAT_EQ(c.x, fly->GetCurrent().x) << c.attributes;
        EXPECT_FLOAT_EQ(0.0f, fly->GetCurrent().y) << c.attributes;
        fly->UpdateAt(1001);
        EXPECT_EQ(1u, EffectLayer::Instance()->Count()) << c.attributes;
    }
}

TEST_F(FlyEffectTest, AFlyWhoseChildrenEndedBeforeArrivingPlaysNoFinish) {
    core::ptr<FlyEffect> fly = Fly("from_x='0' from_y='0'");
    StartAt(*fly, 400.0f, 0.0f);
    // Stopping the only child makes the fly die at its next update without a finish.
    fly->GetChildren()[0]->Stop();
    fly->UpdateAt(1500);
    EXPECT_FALSE(fly->IsAlive());
    EXPECT_EQ(0u, EffectLayer::Instance()->Count());

    // Without children the fly is not alive at all.
    core::ptr<Effect> empty(FlyEffect::Create(Element("<fly from_x='0' from_y='0'/>")));
    empty->Start(false);
    EXPECT_FALSE(empty->IsAlive());
}

TEST_F(FlyEffectTest, ACloneFliesItsOwnCopiesOfTheChildrenFromWhereItIsPlaced) {
    core::ptr<FlyEffect> fly = Fly("to_x='0' to_y='0'");
    // Clone copies the children rather than sharing them, unlike the image effect.
    core::ptr<Effect> copy(fly->Clone());
    ASSERT_EQ(1u, copy->GetChildren().size());
    EXPECT_NE(fly->GetChildren()[0].get(), copy->GetChildren()[0].get());

    auto& moved = static_cast<FlyEffect&>(*copy);
    StartAt(moved, 0.0f, 300.0f);
    // From (0, 300) to (0, 0) is 300 units, which at 200 per second takes 1500 ms.
    EXPECT_EQ(1500u, moved.GetDuration());
    // 2600 is past the end at 2500, so the finish is drawn centred on (0, 0).
    moved.UpdateAt(2600);
    EXPECT_EQ((std::vector<std::string>{"DrawTile -1 -1 1 1"}), FinishDraws());
}

}  // namespace
