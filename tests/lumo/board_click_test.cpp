/*
 * Tests how the board reacts to hovering and clicking: previewing groups, removing them, scoring,
 * plates, locks, tokens, placeholders, selected powerups, the reshuffle guard and wow effects.
 * Each test builds a small still level, then drives it through the fixture's Play, Hover and Click
 * calls. It reads the result through Rows, the board's fields and NewEffects, whose entries take
 * the form "name@x,y".
 */
#include "lumo/ball_kinds.h"
#include "lumo/board_fixture.h"
#include "lumo/powerup_set.h"

namespace boardtest {
namespace {

using ClickTest = BoardTest;

// Four columns, two rows, all at rest: nothing falls and no emitter works.
core::ptr<lumo::Level> Still(const std::string& balls, const std::string& locks = "0000/0000",
                             const std::string& plates = "1200/0000") {
    // By default, plates put one plate on (0,0), two on (1,0) and none elsewhere.
    return MakeLevel({{"map", Map({"1111/1111", "0000/0000", plates, balls, locks})}});
}

// Renders one character per cell, '*' for a highlighted ball, with rows separated by '/' and no
// trailing separator.
std::string Highlighted(lumo::Board& board) {
    std::string text;
    for (int32_t y = 0; y < board.balls.height; ++y) {
        for (int32_t x = 0; x < board.balls.width; ++x) {
            const core::ptr<lumo::Ball>& ball = board.balls.At(x, y);
            text += ball && ball->highlighted ? '*' : '.';
        }
        text += y + 1 < board.balls.height ? "/" : "";
    }
    return text;
}

// Hovering any of the three 1s previews all three. Hovering the lone 3 at (2,1) clears both the
// preview and the earlier mouse_over.
TEST_F(ClickTest, ALineOfThreeIsPreviewedThenRemovedForTenPointsABall) {
    auto board = Play(4, 2, Still("1113/2232"));
    for (int32_t x = 0; x < 3; ++x) {
        Hover(*board, x, 0);
        EXPECT_EQ("***./....", Highlighted(*board)) << "over column " << x;
        EXPECT_TRUE(board->balls.At(x, 0)->mouse_over);
    }
    Hover(*board, 2, 1);
    EXPECT_EQ("..../....", Highlighted(*board)) << "a diagonal neighbour is not in the group";
    EXPECT_FALSE(board->balls.At(2, 0)->mouse_over);
    // Drains the effects so far, so the check after the click sees only what the click added.
    NewEffects(*board);

    // Three balls give 30 points. Each removed ball leaves a 'g' placeholder and takes one plate:
    // (0,0) goes from 1 to 0, (1,0) from 2 to 1, and plates_left drops by 2.
    Click(*board, 0, 0);
    EXPECT_EQ("ggg3/2232", Rows(*board));
    EXPECT_EQ(30u, board->score);
    EXPECT_EQ(0, board->cells.At(0, 0).plates);
    EXPECT_EQ(1, board->cells.At(1, 0).plates);
    EXPECT_EQ(board->plates_total - 2, board->plates_left);
    EXPECT_EQ((std::vector<std::string>{"all_ball_remove0@0,0", "remove_plate0@0,0",
                                        "remove_ball0@0,0", "remove_plate1@1,0", "remove_ball0@1,0",
                                        "remove_ball0@2,0", "remove_plates@0,0", "score@0,0"}),
              NewEffects(*board));
    EXPECT_EQ(0u, board->marked_count);
}

// Case by case: a group of two gives "noresult". A group with its middle ball locked removes the
// two free balls and only unlocks the middle one, which keeps its plates. A fully locked group
// does nothing, and so does clicking the locked ball itself.
TEST_F(ClickTest, SmallOrLockedGroupsRemoveNothingButAPartlyLockedGroupGoes) {
    struct Case {
        std::string balls;
        std::string locks;
        int32_t click_x;
        std::string rows;
        std::vector<std::string> effects;
    };
    const std::vector<Case> cases = {
        {"1123/2232", "0000/0000", 0, "1123/2232", {"noresult@0,0"}},
        {"1113/2232",
         "0100/0000",
         0,
         "g1g3/2232",
         {"all_ball_remove0@0,0", "remove_plate0@0,0", "remove_ball0@0,0", "unlock@1,0",
          "remove_ball0@2,0", "remove_plates@0,0", "score@0,0"}},
        {"1113/2232", "1110/0000", 1, "1113/2232", {"noresult@0,0"}},
        {"1113/2232", "0100/0000", 1, "1113/2232", {"noresult@0,0"}},
    };
    for (const Case& c : cases) {
        auto board = Play(4, 2, Still(c.balls, c.locks));
        Hover(*board, c.click_x, 0);
        // A group is highlighted exactly when the click is expected to change the rows.
        EXPECT_EQ(c.rows == c.balls ? "..../...." : "***./....", Highlighted(*board))
            << c.balls << " " << c.locks;
        Click(*board, c.click_x, 0);
        EXPECT_EQ(c.rows, Rows(*board)) << c.balls << " " << c.locks;
        EXPECT_EQ(c.effects, NewEffects(*board)) << c.balls << " " << c.locks;
    }
}

// The token at (3,0) is removed on its own. Its value 5 goes to collected_token_value, and the
// score stays at 0.
TEST_F(ClickTest, AClickedTokenIsCollectedAtOnceWithoutScore) {
    auto board = Play(4, 2, Still("1113/2232"));
    core::ptr<lumo::Ball> token(
        new lumo::Token(core::ptr<game::Sprite>(), math::Vector2(kCell, kCell), 5));
    board->PlaceBall(3, 0, token);
    Hover(*board, 3, 0);
    EXPECT_FALSE(token->mouse_over) << "the preview passes over tokens";
    NewEffects(*board);
    Click(*board, 3, 0);
    EXPECT_EQ("111./2232", Rows(*board));
    EXPECT_EQ(5u, board->collected_token_value);
    EXPECT_EQ(0u, board->score);
    EXPECT_EQ((std::vector<std::string>{"remove_token5@3,0"}), NewEffects(*board));
}

// With three plates at (0,0), the click scores 30 and leaves 2 plates. Removing the placeholder
// puts a new one in its place, takes the plate count to 1 and adds 10 points, for 40 in total.
TEST_F(ClickTest, RemovingAPlaceholderRenewsItAndTakesAnotherPlate) {
    auto board = Play(4, 2, Still("1113/2232", "0000/0000", "3000/0000"));
    Click(*board, 0, 0);
    const core::ptr<lumo::Ball> first = board->balls.At(0, 0);
    board->RemoveBall(0, 0, false);
    EXPECT_EQ('g', Rows(*board)[0]);
    EXPECT_NE(first.get(), board->balls.At(0, 0).get());
    EXPECT_EQ(1, board->cells.At(0, 0).plates);
    EXPECT_EQ(40u, board->score);
}

// All three selections leave the same rows as a plain click. Only "remove_row" is cleared
// afterwards, and click_action stays 0.
TEST_F(ClickTest, AnUnknownPowerupActsAsAPlainClickAndAPanelPowerupIsUsedUp) {
    struct Case {
        const char* selected;
        const char* left_selected;
    };
    const Case cases[] = {
        {"rnd_bombs", "rnd_bombs"}, {"remove_rb", "remove_rb"}, {"remove_row", ""}};
    for (const Case& c : cases) {
        auto board = Play(4, 2, Still("1113/2232"));
        lumo::PowerupSet::Instance()->Select(c.selected);
        Click(*board, 0, 0);
        EXPECT_EQ("ggg3/2232", Rows(*board)) << c.selected;
        EXPECT_EQ(c.left_selected, lumo::PowerupSet::Instance()->GetSelected()) << c.selected;
        EXPECT_EQ(0, board->click_action);
        // The powerup set is a shared singleton, so the selection is reset before the next case.
        lumo::PowerupSet::Instance()->Select("");
    }
}

// While reshuffling is set, a click removes nothing, highlights nothing and emits no effects.
TEST_F(ClickTest, InputWaitsWhileAReshuffleRuns) {
    auto board = Play(4, 2, Still("1113/2232"));
    board->reshuffling = true;
    Click(*board, 0, 0);
    EXPECT_EQ("1113/2232", Rows(*board));
    EXPECT_EQ("..../....", Highlighted(*board));
    EXPECT_TRUE(NewEffects(*board).empty());
}

// The click gains exactly 30 points, and the highest threshold reached picks the effect.
// Thresholds 10/20/30 give wow3, because 30 reaches 30. 10/20/40 give wow2, 10/40/50 give wow1,
// and 40/50/60 give none.
TEST_F(ClickTest, WowEffectsFollowTheScoreGainedByOneClick) {
    struct Case {
        uint32_t wow1, wow2, wow3;
        std::string wow;
    };
    const Case cases[] = {{10, 20, 30, "wow3@0,0"},
                          {10, 20, 40, "wow2@0,0"},
                          {10, 40, 50, "wow1@0,0"},
                          {40, 50, 60, ""}};
    for (const Case& c : cases) {
        Setting("wow1", c.wow1);
        Setting("wow2", c.wow2);
        Setting("wow3", c.wow3);
        // With no plates, the effects contain only ball removals, the wow and the score.
        auto board = Play(4, 2, Still("1113/2232", "0000/0000", "0000/0000"));
        Click(*board, 0, 0);
        std::vector<std::string> expected = {"all_ball_remove0@0,0", "remove_ball0@0,0",
                                             "remove_ball0@1,0", "remove_ball0@2,0"};
        if (!c.wow.empty()) {
            expected.push_back(c.wow);
        }
        expected.push_back("score@0,0");
        EXPECT_EQ(expected, NewEffects(*board)) << c.wow;
    }
}

}  // namespace
}  // namespace boardtest
