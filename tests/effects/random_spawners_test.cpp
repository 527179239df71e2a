#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/clock.h"
#include "effects/effect.h"
#include "effects/effect_factory.h"
#include "effects/random_effect.h"
#include "effects/random_runner.h"
#include "effects_fixture.h"
#include "math/random.h"

namespace {

using effects::Effect;
using effectstest::EffectsTest;

// Images live while active, so spawned copies stay until the test ends them.
const char* const kRunnerPoints =
    "<points><p x='1' y='10'/><p x='2' y='20'/><p x='3' y='30'/></points>"
    "<running_effect><image/></running_effect>";

class RandomSpawnerTest : public EffectsTest {
protected:
    core::ptr<Effect> Build(const std::string& xml) {
        Effect* created = effects::EffectFactory::Instance()->Create(Element(xml));
        EXPECT_NE(nullptr, created) << xml;
        return core::ptr<Effect>(created);
    }
    // Starts the spawner at game and system time 1000.
    core::ptr<Effect> StartAt1000(const std::string& xml) {
        core::ptr<Effect> spawner = Build(xml);
        // The game clock never runs back by itself: start a new one.
        core::Clock::Destroy();
        SetTime(1000);
        spawner->Start(false);
        return spawner;
    }
    // Moves both clocks on and updates the spawner at the new time.
    void UpdateAt(Effect& spawner, uint32_t t) {
        SetTime(t);
        spawner.UpdateAt(t);
    }
    static std::vector<math::Vector2> Positions(const Effect& spawner) {
        std::vector<math::Vector2> positions;
        for (const core::ptr<Effect>& child : spawner.GetChildren()) {
            positions.emplace_back(child->GetX(), child->GetY());
        }
        return positions;
    }
};

TEST_F(RandomSpawnerTest, TheRunnerWalksItsPointsFromARandomStartOneCycleEachPeriod) {
    math::Random::Instance()->Seed(7);
    const int first = math::Random::Instance()->Int(0, 2);
    math::Random::Instance()->Seed(7);
    core::ptr<Effect> runner =
        StartAt1000("<random_runner x='100' y='200' count='2' period='500' cycles_count='3'>" +
                    std::string(kRunnerPoints) + "</random_runner>");

    // Nothing at the start: the first cycle is one period away.
    EXPECT_TRUE(runner->GetChildren().empty());
    std::vector<size_t> counts;
    for (uint32_t t : {1499u, 1500u, 1999u, 2000u, 2600u, 3200u}) {
        UpdateAt(*runner, t);
        counts.push_back(runner->GetChildren().size());
    }
    EXPECT_EQ((std::vector<size_t>{0, 2, 2, 4, 6, 6}), counts);
    EXPECT_FALSE(runner->IsActive());

    std::vector<math::Vector2> positions = Positions(*runner);
    for (size_t i = 0; i < positions.size(); ++i) {
        const float point = static_cast<float>((first + static_cast<int>(i)) % 3 + 1);
        EXPECT_FLOAT_EQ(100.0f + point, positions[i].x) << i;
        EXPECT_FLOAT_EQ(200.0f + 10.0f * point, positions[i].y) << i;
        EXPECT_TRUE(runner->GetChildren()[i]->IsActive());
    }

    // Done spawning, it lives until its last copy ends.
    EXPECT_TRUE(runner->IsAlive());
    runner->Stop();
    runner->UpdateAt(3300);
    EXPECT_FALSE(runner->IsAlive());
}

TEST_F(RandomSpawnerTest, TheRandomEffectSpawnsAtItsStartThenOnceEachPeriod) {
    core::ptr<Effect> spawner = StartAt1000(
        "<random_effect x='40' y='50' count='2' period='500' cycles_count='3'>"
        "<running_effects><image x='5' y='6'/></running_effects></random_effect>");
    EXPECT_EQ(2u, spawner->GetChildren().size());
    std::vector<size_t> counts;
    for (uint32_t t : {1499u, 1500u, 2000u, 2500u, 3000u}) {
        UpdateAt(*spawner, t);
        counts.push_back(spawner->GetChildren().size());
    }
    EXPECT_EQ((std::vector<size_t>{2, 4, 6, 6, 6}), counts);
    for (const math::Vector2& p : Positions(*spawner)) {
        EXPECT_FLOAT_EQ(40.0f, p.x);
        EXPECT_FLOAT_EQ(50.0f, p.y);
    }

    // With no_move the copies stay where the template's element put them.
    spawner = StartAt1000(
        "<random_effect x='40' y='50' count='3' no_move='true'>"
        "<running_effects><image x='5' y='6'/></running_effects></random_effect>");
    ASSERT_EQ(3u, spawner->GetChildren().size());
    for (const math::Vector2& p : Positions(*spawner)) {
        EXPECT_FLOAT_EQ(5.0f, p.x);
        EXPECT_FLOAT_EQ(6.0f, p.y);
    }
}

TEST_F(RandomSpawnerTest, LateUpdatesAreNotMadeUpAndPeriodZeroSpawnsAtEveryUpdate) {
    core::ptr<Effect> runner = StartAt1000("<random_runner count='1' period='500' loop='true'>" +
                                           std::string(kRunnerPoints) + "</random_runner>");
    UpdateAt(*runner, 2700);  // three periods late: one cycle
    EXPECT_EQ(1u, runner->GetChildren().size());
    UpdateAt(*runner, 3199);  // the next period runs from the late cycle
    EXPECT_EQ(1u, runner->GetChildren().size());
    UpdateAt(*runner, 3200);
    EXPECT_EQ(2u, runner->GetChildren().size());

    core::ptr<Effect> spawner = StartAt1000(
        "<random_effect count='1' period='0' cycles_count='4'>"
        "<running_effects><image/></running_effects></random_effect>");
    for (int i = 0; i < 5; ++i) {
        spawner->UpdateAt(1000);
    }
    EXPECT_EQ(4u, spawner->GetChildren().size());
}

TEST_F(RandomSpawnerTest, WithoutTemplatesOrPointsNothingSpawnsAndTheSpawnerEnds) {
    struct Case {
        const char* xml;
    };
    const Case cases[] = {
        {"<random_runner count='3' period='0'><running_effect><image/></running_effect>"
         "</random_runner>"},
        {"<random_runner count='3' period='0'><points/><running_effect><image/>"
         "</running_effect></random_runner>"},
        {"<random_runner count='3' period='0'><points><p/></points></random_runner>"},
        {"<random_effect count='3'/>"},
        {"<random_effect count='3'><running_effects><nonsense/></running_effects>"
         "</random_effect>"},
        // Default count 0.
        {"<random_effect><running_effects><image/></running_effects></random_effect>"},
        {"<random_runner period='0'>"
         "<points><p/></points><running_effect><image/>"
         "</running_effect></random_runner>"},
    };
    for (const Case& c : cases) {
        core::ptr<Effect> spawner = StartAt1000(c.xml);
        spawner->UpdateAt(1000);
        EXPECT_TRUE(spawner->GetChildren().empty()) << c.xml;
        EXPECT_FALSE(spawner->IsActive()) << c.xml;
        EXPECT_FALSE(spawner->IsAlive()) << c.xml;
    }
}

// Each copy draws among all entries, unknown tags' empty ones included; a
// copy that lands on an empty entry, or draws from no entry at all, is left
// out and the cycle goes on. The draws are those of the same seed replayed.
TEST_F(RandomSpawnerTest, EveryEntryCountsInTheDrawAndAnEmptyOneSpawnsNothing) {
    constexpr float kEmpty = -1.0f;
    struct Case {
        const char* entries;
        // The "x" each entry's copies land at with no_move, kEmpty for none.
        std::vector<float> xs;
    };
    const Case cases[] = {
        {"<nonsense/><image x='1'/><nonsense/><effect x='2'><image/></effect><Image/>",
         {kEmpty, 1.0f, kEmpty, 2.0f, kEmpty}},
        {"<image x='1'/><nonsense/>", {1.0f, kEmpty}},
        // A single entry is taken without a draw.
        {"<nonsense/>", {kEmpty}},
        // No entry: each copy draws from the bounds 0 and -1.
        {"", {}},
    };
    const int kCopies = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries);
        math::Random* random = math::Random::Instance();
        random->Seed(11);
        std::vector<float> expected;
        for (int i = 0; i < kCopies; ++i) {
            const int pick = random->Int(0, static_cast<int>(c.xs.size()) - 1);
            if (pick >= 0 && pick < static_cast<int>(c.xs.size()) &&
                c.xs[static_cast<size_t>(pick)] != kEmpty) {
                expected.push_back(c.xs[static_cast<size_t>(pick)]);
            }
        }
        const int next_draw = random->Int(0, 30000);

        random->Seed(11);
        core::ptr<Effect> spawner = StartAt1000(
            "<random_effect count='" + std::to_string(kCopies) + "' no_move='true'>" +
            "<running_effects>" + c.entries + "</running_effects></random_effect>");
        std::vector<float> spawned;
        for (const math::Vector2& p : Positions(*spawner)) {
            spawned.push_back(p.x);
        }
        EXPECT_EQ(expected, spawned);
        EXPECT_EQ(next_draw, random->Int(0, 30000)) << "one draw per copy, no more";
        EXPECT_FALSE(spawner->IsActive()) << "the cycle counted";
    }
}

// A runner without points still draws its start point, from the bounds 0 and
// -1; its cycles make nothing, whichever way that draw went, and draw nothing.
TEST_F(RandomSpawnerTest, ARunnerWithoutPointsDrawsItsStartAndSpawnsNothing) {
    math::Random* random = math::Random::Instance();
    for (const int start : {-1, 0}) {
        SCOPED_TRACE(start);
        // The first seed whose start draw gives this start.
        uint32_t seed = 0;
        do {
            random->Seed(++seed);
        } while (random->Int(0, -1) != start);
        const int next_draw = random->Int(0, 30000);

        random->Seed(seed);
        core::ptr<Effect> runner = StartAt1000(
            "<random_runner count='3' period='0' cycles_count='2'>"
            "<running_effect><image/></running_effect></random_runner>");
        runner->UpdateAt(1000);
        runner->UpdateAt(1000);
        EXPECT_TRUE(runner->GetChildren().empty());
        EXPECT_FALSE(runner->IsActive());
        EXPECT_EQ(next_draw, random->Int(0, 30000)) << "the start's draw only";
    }
}

TEST_F(RandomSpawnerTest, CopiesMadeAtTheStartPlayTheirSoundsOnce) {
    UseRecordingAudio();
    dir_.Write("sfx/pop.wav", "POP");
    StartAt1000(
        "<random_effect count='2'><running_effects><effect><sound sample='pop.wav'/></effect>"
        "</running_effects></random_effect>");
    ASSERT_EQ(2u, audio_calls_.size());
    EXPECT_EQ(0u, audio_calls_[0].find("play POP"));
    EXPECT_EQ(0u, audio_calls_[1].find("play POP"));
}

TEST_F(RandomSpawnerTest, ALoopingSpawnerThatIsStoppedSpawnsNoMoreButStaysAlive) {
    for (const char* xml :
         {"<random_effect count='1' period='100' loop='true'><running_effects><image/>"
          "</running_effects></random_effect>",
          "<random_runner count='1' period='100' loop='true'><points><p/></points>"
          "<running_effect><image/></running_effect></random_runner>"}) {
        core::ptr<Effect> spawner = StartAt1000(xml);
        UpdateAt(*spawner, 1100);
        const size_t before = spawner->GetChildren().size();
        spawner->Stop();
        UpdateAt(*spawner, 1500);
        // The stopped images ended; nothing new came.
        EXPECT_TRUE(spawner->GetChildren().empty()) << xml << " had " << before;
        EXPECT_TRUE(spawner->IsAlive()) << xml;
    }
}

TEST_F(RandomSpawnerTest, AClonedSpawnerHasNoChildrenSharesItsTemplatesAndRestartsItsCount) {
    core::ptr<Effect> spawner = StartAt1000(
        "<random_effect count='1' period='100' cycles_count='2'>"
        "<running_effects><image/></running_effects></random_effect>");
    UpdateAt(*spawner, 1100);
    EXPECT_FALSE(spawner->IsActive());

    core::ptr<Effect> copy(spawner->Clone());
    EXPECT_TRUE(copy->GetChildren().empty());
    EXPECT_FALSE(copy->IsActive());
    copy->Start(false);
    UpdateAt(*copy, 1200);
    EXPECT_EQ(2u, copy->GetChildren().size());
    EXPECT_FALSE(copy->IsActive());

    // A second start of the original keeps its copies and counts anew.
    spawner->Start(false);
    EXPECT_EQ(3u, spawner->GetChildren().size());
    EXPECT_TRUE(spawner->IsActive());
}

}  // namespace
