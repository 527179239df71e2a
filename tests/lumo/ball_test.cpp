/*
 * Tests lumo::Ball and its subclasses: placing a ball with MoveTo, hit testing against the drawn
 * cell, which pairs of balls match, highlight and mouse-over flags and the sprite animations they
 * select, cloning, and a ghost's lifetime. Most cases build balls without a sprite through Plain,
 * using one shared cell size.
 */
#include <cmath>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "core/ptr.h"
#include "effects/sprite.h"
#include "effects/sprite_state.h"
#include "lumo/ball.h"
#include "lumo/ball_kinds.h"

namespace {

// A cell is 10 wide and 20 tall, so a ball at (1,1) is drawn over x 10..20 and y 20..40.
const math::Vector2 kCellSize(10, 20);

core::ptr<lumo::Ball> Plain(int32_t kind) {
    return core::ptr<lumo::Ball>(new lumo::Ball(core::ptr<game::Sprite>(), kCellSize, kind));
}

// MoveTo changes the position and visibility only. target_x stays at 7 while x is 2, so the ball
// is not at rest.
TEST(BallTest, MoveToPlacesAndShowsTheBallButLeavesItsTarget) {
    core::ptr<lumo::Ball> ball = Plain(3);
    EXPECT_FALSE(ball->visible);
    ball->target_x = 7;
    ball->MoveTo(2, 4);
    EXPECT_TRUE(ball->visible);
    EXPECT_EQ(2, ball->x);
    EXPECT_EQ(4, ball->y);
    EXPECT_EQ(7, ball->target_x);
    EXPECT_FALSE(ball->IsAtRest());
}

// Both corners (10,20) and (20,40) count as hits, so all four edges are inclusive. A NaN
// coordinate fails every comparison and misses.
TEST(BallTest, HitTestTakesAllFourEdgesOfTheDrawnCell) {
    core::ptr<lumo::Ball> ball = Plain(1);
    ball->MoveTo(1, 1);
    struct Case {
        float x, y;
        bool hit;
    };
    const Case cases[] = {
        {10, 20, true},     {20, 40, true},     {15, 30, true},   {9.9f, 30, false},
        {20.1f, 30, false}, {15, 40.1f, false}, {NAN, 30, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.hit, ball->HitTest(math::Vector2(c.x, c.y))) << c.x << "," << c.y;
    }
    // Halfway into the cell below, it is hit where it is drawn.
    ball->offset_y = 10;
    // offset_y 10 shifts the drawn cell to y 30..50, so y 50 hits and y 25 now misses.
    EXPECT_TRUE(ball->HitTest(math::Vector2(15, 50)));
    EXPECT_FALSE(ball->HitTest(math::Vector2(15, 25)));
}

// Only two plain balls of the same kind match. A RemoveColor of colour 3 fails against a plain 3
// in either order, two identical RemoveRow balls fail, and a null ball on either side fails.
TEST(BallTest, OnlyPlainBallsOfOneKindMatch) {
    const math::Vector2 size = kCellSize;
    core::ptr<lumo::Ball> three = Plain(3);
    core::ptr<lumo::Ball> colour_three(new lumo::RemoveColor(core::ptr<game::Sprite>(), size, 3));
    core::ptr<lumo::Ball> row(new lumo::RemoveRow(core::ptr<game::Sprite>(), size, 12));
    struct Case {
        core::ptr<lumo::Ball> a, b;
        bool match;
    };
    const Case cases[] = {
        {three, Plain(3), true},
        {three, Plain(4), false},
        {three, colour_three, false},
        {colour_three, three, false},
        {row, core::ptr<lumo::Ball>(new lumo::RemoveRow(core::ptr<game::Sprite>(), size, 12)),
         false},
        {three, core::ptr<lumo::Ball>(), false},
        {core::ptr<lumo::Ball>(), three, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].match, lumo::BallsMatch(cases[i].a, cases[i].b)) << "case " << i;
    }
}

// Clearing mouse-over leaves the highlight set, so the two flags are independent.
TEST(BallTest, HighlightAndMouseOverFlagsChangeOnlyOnADifference) {
    core::ptr<lumo::Ball> ball = Plain(2);
    ball->SetHighlighted(true);
    ball->SetMouseOver(true);
    EXPECT_TRUE(ball->highlighted);
    EXPECT_TRUE(ball->mouse_over);
    ball->SetMouseOver(false);
    EXPECT_FALSE(ball->mouse_over);
    EXPECT_TRUE(ball->highlighted);
}

// A sprite with the plain states and those of a colour ball of colour 3.
core::ptr<game::Sprite> StateSprite() {
    // Builds five one-frame animations, with only "default" marked as the default.
    std::string states;
    for (const char* name : {"default", "over", "mouse_over", "default_3", "over_3"}) {
        states += std::string("<animation name='") + name + "'" +
                  (std::string(name) == "default" ? " default='true'" : "") +
                  "><frame length='100'/></animation>";
    }
    TiXmlDocument document;
    document.Parse(("<sprite w='4' h='4'>" + states + "</sprite>").c_str());
    return core::ptr<game::Sprite>(new game::Sprite(document.RootElement()));
}

// The colour ball starts in "default_3" rather than "default". When the mouse leaves a highlighted
// colour ball, it falls back to the plain "over" and not "over_3".
TEST(BallTest, SpriteStatesFollowHighlightAndMouseOverAndAColourBallShowsItsColour) {
    core::ptr<lumo::Ball> plain(new lumo::Ball(StateSprite(), kCellSize, 3));
    core::ptr<lumo::Ball> colour(new lumo::RemoveColor(StateSprite(), kCellSize, 3));
    auto state = [](const core::ptr<lumo::Ball>& ball) {
        return ball->sprite->GetCurrent()->GetName();
    };
    EXPECT_EQ("default", state(plain));
    EXPECT_EQ("default_3", state(colour)) << "built in its colour";
    struct Step {
        const char* action;
        const char* plain_state;
        const char* colour_state;
    };
    // Highlights use the coloured states; mouse-over keeps the plain names.
    const Step steps[] = {
        {"highlight", "over", "over_3"},
        {"mouse over", "mouse_over", "mouse_over"},
        {"mouse away", "over", "over"},
        {"highlight off", "default", "default_3"},
    };
    for (const Step& step : steps) {
        // Each step is applied to both balls before either is checked.
        for (const core::ptr<lumo::Ball>& ball : {plain, colour}) {
            const std::string action = step.action;
            if (action == "highlight" || action == "highlight off") {
                ball->SetHighlighted(action == "highlight");
            } else {
                ball->SetMouseOver(action == "mouse over");
            }
        }
        EXPECT_EQ(step.plain_state, state(plain)) << step.action;
        EXPECT_EQ(step.colour_state, state(colour)) << step.action;
    }
}

// The clone keeps kind 12, the position and the lock, but it is a plain "default" ball and matches
// a plain ball of kind 12.
TEST(BallTest, ACloneOfASpecialBallIsAPlainBallOfTheSameKind) {
    core::ptr<lumo::Ball> special(new lumo::RemoveRow(core::ptr<game::Sprite>(), kCellSize, 12));
    special->MoveTo(3, 1);
    special->locked = true;
    core::ptr<lumo::Ball> copy(special->Clone());
    EXPECT_EQ(12, copy->kind);
    EXPECT_EQ("default", copy->GetName());
    EXPECT_EQ(3, copy->x);
    EXPECT_TRUE(copy->locked);
    EXPECT_TRUE(copy->Matches(Plain(12)));
}

// A ghost made at 1000 with lifetime 200 is alive from 1000 through 1200, both ends included, and
// dead at 1201.
TEST(BallTest, AGhostLivesForItsLifetimeInclusive) {
    lumo::Ghost ghost(1000, 200, kCellSize);
    EXPECT_EQ(lumo::kGhostKind, ghost.kind);
    EXPECT_TRUE(ghost.IsAlive(1000));
    EXPECT_TRUE(ghost.IsAlive(1200));
    EXPECT_FALSE(ghost.IsAlive(1201));
    // Neither the placeholder nor a token (the factory's kinds are checked
    // with their letters) reserves its cell.
    EXPECT_FALSE(ghost.QueryReserved());
    EXPECT_FALSE(lumo::Token(core::ptr<game::Sprite>(), kCellSize, 5).QueryReserved());
}

}  // namespace
