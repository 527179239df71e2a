/*
 * Tests lumo::BallFactory's weighted random picks, its letter-to-ball mapping, colour removers and
 * the cases where nothing can be made. The fixture seeds the shared math::Random singleton and
 * points core::Config at a temporary file before each test. It then registers kinds with a weight
 * and a threshold and either draws from the factory or reads its pick_list and colour_list
 * directly. The tests inspect both lists only after a create call or after an explicit
 * RebuildColourList, never straight after registering.
 */
#include <map>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "config/config.h"
#include "effects/sprite.h"
#include "lumo/ball_factory.h"
#include "lumo/ball_kinds.h"
#include "math/random.h"
#include "support/temp_dir.h"

namespace {

class BallFactoryTest : public testing::Test {
protected:
    BallFactoryTest() {
        // A fixed seed makes the draw counts repeatable, so the tolerance in the weight test holds
        // on every run.
        math::Random::Instance()->Seed(11);
        // The timed balls read their periods from the settings, which are
        // saved when the process ends.
        static testsupport::TempDir folder;
        // The folder is static so the file it names stays valid until exit, when the settings are
        // written.
        core::Config::SetPath(folder.File("config.cfg"));
    }

    // Counts how often each kind comes out of count random draws; it dereferences every result, so
    // use it only when something is registered with a weight.
    std::map<int32_t, int> Draws(int count) {
        std::map<int32_t, int> draws;
        for (int i = 0; i < count; ++i) {
            ++draws[factory_.CreateRandom()->kind];
        }
        return draws;
    }

    lumo::BallFactory factory_;
};

// Worked numbers: four kinds of weight 100 plus kind 14 of weight 50 give a pick list of 4×100+50
// = 450 entries. Only kinds 1 to 4 fill the 400-entry colour list. Kind 14 should come out
// 9000×50/450 = 1000 times.
TEST_F(BallFactoryTest, EveryQualifyingKindStandsWeightTimesInThePickList) {
    for (int32_t kind = 1; kind <= 4; ++kind) {
        factory_.RegisterType(kind, core::ptr<game::Sprite>(), 100, 0);
    }
    factory_.RegisterType(14, core::ptr<game::Sprite>(), 50, 0);
    // The fourth argument 3 is the threshold that keeps kind 15 out of the pick list.
    factory_.RegisterType(15, core::ptr<game::Sprite>(), 50, 3);
    factory_.RegisterType(6, core::ptr<game::Sprite>(), 0, 0);
    std::map<int32_t, int> draws = Draws(9000);
    EXPECT_EQ(450u, factory_.pick_list.size());
    EXPECT_EQ(400u, factory_.colour_list.size());
    EXPECT_NEAR(1000, draws[14], 150);
    EXPECT_EQ(0, draws.count(15)) << "a threshold above the counter keeps a kind out";
    EXPECT_EQ(0, draws.count(6)) << "weight 0 is never drawn";
    // ... but can still be made by kind.
    EXPECT_EQ(6, factory_.Create(6)->kind);
}

// Digits give plain balls of that kind, and letters give special balls with fixed kinds, such as
// 'g' giving a remove_color of colour 1. 'f' is left out because its colour is random and is
// tested below.
TEST_F(BallFactoryTest, LettersMakeTheirKindsAndOtherCharactersNothing) {
    struct Case {
        char letter;
        int32_t kind;
        const char* name;
    };
    const Case cases[] = {
        {'1', 1, "default"},       {'8', 8, "default"},      {'a', 11, "badball"},
        {'b', 15, "remove_block"}, {'c', 13, "remove_col"},  {'d', 14, "remove_cross"},
        {'e', 12, "remove_row"},   {'g', 1, "remove_color"}, {'h', 2, "remove_color"},
        {'i', 18, "remove_diag"},  {'j', 17, "remove_diag"}, {'k', 19, "remove_diag_cross"},
        {'l', 20, "addtime"},      {'m', 21, "replater"},    {'n', 22, "makebadballs"},
        {'o', 4, "remove_color"},  {'p', 5, "remove_color"}, {'q', 3, "remove_color"},
        {'r', 6, "remove_color"},  {'s', 7, "remove_color"}, {'t', 8, "remove_color"},
    };
    for (const Case& c : cases) {
        core::ptr<lumo::Ball> ball = factory_.CreateFromLetter(c.letter);
        ASSERT_TRUE(ball) << c.letter;
        EXPECT_EQ(c.kind, ball->kind) << c.letter;
        EXPECT_EQ(c.name, ball->GetName()) << c.letter;
        EXPECT_FALSE(ball->QueryReserved()) << c.letter;
    }
    // Digits outside 1 to 8, letters past 't', capitals, symbols and the null character all yield
    // a null ball.
    for (char letter : {'0', '9', 'u', 'z', 'A', '#', '\0'}) {
        EXPECT_FALSE(factory_.CreateFromLetter(letter)) << static_cast<int>(letter);
    }
}

// Kind 16 has weight 0, so only kinds 2 and 5 feed the colour list. Over 200 'f' balls, both
// colours should turn up and no other.
TEST_F(BallFactoryTest, ARandomColourRemoverTakesOnlyTheLevelsColours) {
    factory_.RegisterType(2, core::ptr<game::Sprite>(), 100, 0);
    factory_.RegisterType(5, core::ptr<game::Sprite>(), 100, 0);
    factory_.RegisterType(16, core::ptr<game::Sprite>(), 0, 0);
    std::map<int32_t, int> colours;
    for (int i = 0; i < 200; ++i) {
        core::ptr<lumo::Ball> ball = factory_.CreateFromLetter('f');
        ASSERT_EQ("remove_color", ball->GetName());
        ++colours[ball->kind];
    }
    EXPECT_EQ(2u, colours.size());
    EXPECT_GT(colours[2], 0);
    EXPECT_GT(colours[5], 0);
}

// Create(16) draws twice from the shared generator: first the sprite's time shift in 0..1000, then
// an index into the 200-entry colour list (2×100). Reseeding replays both draws in that order to
// predict them.
TEST_F(BallFactoryTest, ARandomColourRemoverDrawsItsSpritesShiftBeforeItsColour) {
    TiXmlDocument document;
    document.Parse(
        "<sprite w='4' h='4' max_shift='1000'>"
        "<animation name='default' default='true'><frame length='100'/></animation>"
        "</sprite>");
    factory_.RegisterType(2, core::ptr<game::Sprite>(), 100, 0);
    factory_.RegisterType(5, core::ptr<game::Sprite>(), 100, 0);
    factory_.RegisterType(16, core::ptr<game::Sprite>(new game::Sprite(document.RootElement())), 0,
                          0);
    // The colour list is indexed below before any create call, so it is rebuilt here first.
    factory_.RebuildColourList();
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        math::Random* random = math::Random::Instance();
        random->Seed(seed);
        const int32_t shift = random->Int(0, 1000);
        const int32_t colour = factory_.colour_list[static_cast<size_t>(random->Int(0, 199))];
        random->Seed(seed);
        core::ptr<lumo::Ball> ball = factory_.Create(16);
        EXPECT_EQ(shift, ball->sprite->GetTimeShift()) << "seed " << seed;
        EXPECT_EQ(colour, ball->kind) << "seed " << seed;
    }
}

// An empty factory and a factory whose kinds all have weight 0 both return null. Kind 3 at weight
// 0 adds nothing to the colour list, so a colour remover has no colour to take.
TEST_F(BallFactoryTest, WithoutAnythingToPickNoBallIsMade) {
    EXPECT_FALSE(factory_.CreateRandom());
    factory_.RegisterType(3, core::ptr<game::Sprite>(), 0, 0);
    factory_.RegisterType(16, core::ptr<game::Sprite>(), 0, 0);
    EXPECT_FALSE(factory_.CreateRandom());
    EXPECT_FALSE(factory_.Create(16)) << "no colour to give a colour remover";
}

// Registering kind 1 again replaces its weight rather than adding to it, so the list holds 10
// entries, not 110.
TEST_F(BallFactoryTest, ClearAndReregisterRebuildsBothListsWithTheNewWeights) {
    factory_.RegisterType(1, core::ptr<game::Sprite>(), 100, 0);
    factory_.RegisterType(1, core::ptr<game::Sprite>(), 10, 0);
    EXPECT_EQ(1, factory_.CreateRandom()->kind);
    EXPECT_EQ(10u, factory_.pick_list.size()) << "the second registration holds";
    // After Clear, only kind 7 remains, with one entry per unit of weight in each list.
    factory_.Clear();
    factory_.RegisterType(7, core::ptr<game::Sprite>(), 3, 0);
    EXPECT_EQ(7, factory_.CreateRandom()->kind);
    EXPECT_EQ((std::vector<int32_t>{7, 7, 7}), factory_.pick_list);
    EXPECT_EQ((std::vector<int32_t>{7, 7, 7}), factory_.colour_list);
}

}  // namespace
