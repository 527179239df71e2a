/*
 * Plays the game through its Extras menu from start to finish. One test buys a power-up with
 * tokens in the shop, charges it and uses it on a board, then restarts to check that the purchase
 * was kept and replays an older level. The other solves the jigsaw by swapping tiles, then opens
 * the gallery and a garden. ExtrasPlayTest adds helpers on top of PlayTest's clicks and waits:
 * opening an Extras screen, finding an owned power-up, and locating balls and jigsaw tiles. Each
 * RunGame lambda returns early on a fatal failure so that later steps never act on a screen that
 * did not come.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/user.h"
#include "gui/window.h"
#include "lumo/powerup.h"
#include "lumo/powerup_set.h"
#include "lumo_gui/game.h"
#include "lumo_gui/jigsaw.h"
#include "lumo_gui/powerup_button.h"
#include "play_fixture.h"

namespace {

// The clock between two frames while a power-up charges.
constexpr uint32_t kChargingFrame = 500;

class ExtrasPlayTest : public apptest::PlayTest {
protected:
    // From the main menu through its Extras; false when the screen did not come.
    bool OpenExtras(const std::string& button, const std::string& screen) {
        Click("menu/extras");
        EXPECT_TRUE(Soon([&] { return Shows("extras"); }));
        Open("extras/" + button, screen);
        // HasFailure covers every failure recorded in the test so far, so an earlier, unrelated
        // failed expectation also makes this return false and stops the caller.
        return !HasFailure();
    }

    // Callers dereference the result without a null check, so the kind must be one the power-up
    // set holds.
    static core::ptr<lumo::Powerup> Owned(const std::string& kind) {
        return lumo::PowerupSet::Instance()->Find(kind);
    }

    // The first cell of the board that holds a ball, by rows.
    bool CellWithABall(int32_t* x, int32_t* y) {
        const auto& balls = Game()->board.balls;
        // Rows are the outer loop and columns the inner, so the match is the leftmost ball of the
        // topmost row that has one; on false the out-parameters are left as loop counters past the
        // board's edge.
        for (*y = 0; *y < balls.height; ++*y) {
            for (*x = 0; *x < balls.width; ++*x) {
                if (balls.At(*x, *y)) {
                    return true;
                }
            }
        }
        return false;
    }

    lumo::Jigsaw& Puzzle() { return dynamic_cast<lumo::Jigsaw&>(*At("puzzle")); }

    void ClickTile(const lumo::Jigsaw::Cell& cell) {
        const math::Rect& rect = Puzzle().GetScreenRect();
        // The puzzle is a 6 by 5 grid over its screen rect: a 600 by 500 rect gives 100 by 100
        // cells, and column 2, row 1 is clicked at left+250, top+150, its centre.
        const float width = (rect.right - rect.left) / 6.0f;
        const float height = (rect.bottom - rect.top) / 5.0f;
        ClickAt(rect.left + (static_cast<float>(cell.column) + 0.5f) * width,
                rect.top + (static_cast<float>(cell.row) + 0.5f) * height);
    }

    // Where the piece that belongs in the cell lies now.
    lumo::Jigsaw::Cell PieceOf(const lumo::Jigsaw::Cell& home) {
        const auto& board = *Puzzle().board;
        for (int32_t column = 0; column < board.width; ++column) {
            for (int32_t row = 0; row < board.height; ++row) {
                const lumo::Jigsaw::Tile& tile = board.At(column, row);
                if (tile.home_column == home.column && tile.home_row == home.row) {
                    return {column, row};
                }
            }
        }
        // When no tile claims the cell, the failure is recorded and the cell itself is returned,
        // so the caller's piece == home check skips it instead of clicking.
        ADD_FAILURE() << "no piece belongs at " << home.column << ", " << home.row;
        return home;
    }
};

// A player buys a power-up with tokens in the shop, is refused one they
// can't afford, finds the bought one on the play screen's panel, charges it
// and uses it on the board. Started again, the shop still shows the purchase
// and the balance, and the level chooser plays an older level once more.
TEST_F(ExtrasPlayTest, APowerUpBoughtInTheShopIsPlayedAndKeptAndAnOlderLevelIsReplayed) {
    // Tokens collected before: the token's hint was seen then.
    KnownPlayer("Mara", {{"tokens", "40"}, {"max_level", "3"}, {"hint_seen_token", "1"}});
    // A fatal failure inside the lambda only leaves the lambda; the check after RunGame keeps the
    // saved-player checks from running on an unfinished game.
    RunGame([&] {
        ReachTheMainMenu();
        if (HasFatalFailure()) {
            return;
        }
        EXPECT_EQ("Welcome, Mara!", TextAt("menu/welcome"));
        if (!OpenExtras("shop", "data/gui/shop.xml")) {
            return;
        }
        EXPECT_EQ("Tokens: 40", TextAt("tokens"));
        EXPECT_FALSE(Shows("row_remove_row/sell")) << "nothing owned to sell";
        // Row Sweep costs 20 here: the balance drops from 40 to 20, and the item reaches level 1
        // of 3.
        Click("row_remove_row/buy");
        EXPECT_TRUE(Soon([&] { return TextAt("message") == "Row Sweep is yours."; }))
            << TextAt("message");
        EXPECT_EQ("Tokens: 20", TextAt("tokens"));
        EXPECT_EQ("Level 1 of 3", TextAt("row_remove_row/level"));
        EXPECT_TRUE(Shows("row_remove_row/sell"));
        EXPECT_FALSE(IsEnabled("row_remove_color/buy")) << "20 tokens do not reach its price";
        // The click on the disabled button must still explain itself and change nothing: with 20
        // held, the message's 20 more puts Colour Clear's price at 40, and the balance stays at
        // 20.
        Click("row_remove_color/buy");
        EXPECT_TRUE(Soon([&] {
            return TextAt("message") == "You need 20 more tokens for Colour Clear.";
        })) << TextAt("message");
        EXPECT_EQ("Tokens: 20", TextAt("tokens"));
        EXPECT_EQ("Not owned", TextAt("row_remove_color/level"));

        // Closing the shop returns to the main menu with the Extras still open, and it must be
        // closed before Play can be reached.
        Open("close", "data/gui/main.xml");
        ASSERT_TRUE(Soon([&] { return Shows("extras"); })) << "the shop led back past the extras";
        Click("extras/close");
        ASSERT_TRUE(Soon([&] { return !Shows("extras"); }));
        Open("menu/play", "data/gui/map2.xml");
        // With max_level at 3, the level 4 stone is the next level open to play.
        Open(Stone("level", 4), "data/gui/game.xml");
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_NE(Game(), nullptr);
        const auto& button = dynamic_cast<const gui::PowerupButton&>(*At("remove_row"));
        EXPECT_TRUE(button.owned_powerup) << "the bought power-up is on the panel";
        EXPECT_FALSE(dynamic_cast<const gui::PowerupButton&>(*At("remove_color")).owned_powerup);
        // The power-up panel's hint shows on the way and stops the level
        // until its Go on is clicked.
        ASSERT_TRUE(WaitFor(
            [&] {
                // Called on each of up to 80 frames 500 apart, 40 000 of clock in all; the hint is
                // closed on every try because it halts the level, and with it the charging.
                CloseTheHint();
                return Owned("remove_row")->GetFill() >= 1.0f;
            },
            80, kChargingFrame))
            << "charged to " << Owned("remove_row")->GetFill();

        Click("remove_row");
        ASSERT_TRUE(
            Soon([&] { return lumo::PowerupSet::Instance()->GetSelected() == "remove_row"; }));
        int32_t x = 0;
        int32_t y = 0;
        // Any cell with a ball will do; the score must then rise once the row is swept.
        ASSERT_TRUE(CellWithABall(&x, &y));
        const uint32_t score_before = Game()->board.score;
        ClickCell(x, y);
        EXPECT_TRUE(Soon([&] { return lumo::PowerupSet::Instance()->GetSelected().empty(); }))
            << "the power-up was not used";
        // Using the power-up empties its fill, so it must charge again before its next use.
        EXPECT_LT(Owned("remove_row")->GetFill(), 1.0f) << "used, it charges again";
        EXPECT_TRUE(Soon([&] { return Game()->board.score > score_before; }))
            << "no ball left its row";
        QuitFromALevel();
    });
    if (HasFatalFailure()) {
        return;
    }
    const core::ptr<game::User> saved = SavedPlayer("Mara");
    ASSERT_TRUE(saved);
    EXPECT_EQ("20", saved->GetOptions().Get("tokens").ToString());
    // Both values are read from the player's saved options after the first run has quit.
    EXPECT_EQ("remove_row:0", saved->GetOptions().Get("powerups").ToString());

    RunGame([&] {
        ReachTheMainMenu();
        if (HasFatalFailure()) {
            return;
        }
        // On the second run the shop is reached from the map rather than through the Extras.
        Open("menu/play", "data/gui/map2.xml");
        Open("shop", "data/gui/shop.xml");
        if (HasFatalFailure()) {
            return;
        }
        EXPECT_EQ("Tokens: 20", TextAt("tokens"));
        EXPECT_EQ("Level 1 of 3", TextAt("row_remove_row/level"));
        Open("close", "data/gui/map2.xml");
        Open("levels", "data/gui/map.xml");
        if (HasFatalFailure()) {
            return;
        }
        EXPECT_TRUE(Shows(Stone("done", 2)));
        EXPECT_TRUE(Shows(Stone("level", 4)));
        EXPECT_FALSE(IsEnabled(Stone("level", 5)));
        // A done stone replays level 2, and the replay is marked in the shared value custom_play.
        Open(Stone("done", 2), "data/gui/game.xml");
        if (HasFatalFailure()) {
            return;
        }
        EXPECT_EQ("2  Lily Pond", TextAt("level_title"));
        EXPECT_EQ("1", Shared("custom_play"));
        QuitFromALevel();
    });
    const core::ptr<game::User> replayed = SavedPlayer("Mara");
    ASSERT_TRUE(replayed);
    // The replay is checked to leave max_level at 3, the value the player started with.
    EXPECT_EQ("3", replayed->GetOptions().Get("max_level").ToString())
        << "a replay opens nothing new";
    ExpectNoTroubleInTheLog();
}

// A player with two episodes won solves the jigsaw of the newest picture by
// swapping tiles, then looks at a picture in the gallery and visits the
// first garden.
TEST_F(ExtrasPlayTest, TheJigsawIsSolvedAndTheGalleryAndAGardenOpen) {
    KnownPlayer("Mara", {{"max_level", "13"}});
    RunGame([&] {
        ReachTheMainMenu();
        if (HasFatalFailure()) {
            return;
        }
        if (!OpenExtras("jigsaw", "data/gui/jigsaw.xml")) {
            return;
        }
        // The jigsaw shows the newest unlocked picture; picture_3 is still hidden.
        EXPECT_EQ("data/gfx/gallery/garden_paths.jpg", Shared("jigsaw_image"));
        EXPECT_TRUE(Shows("picture_2"));
        EXPECT_FALSE(Shows("picture_3"));
        // Cells are filled in row-major order, so every earlier cell already holds its own piece,
        // and the piece found for the current cell lies at a later position; a swap therefore
        // never disturbs a solved cell. The loops stop at the first failure.
        for (int32_t row = 0; row < 5 && !HasFailure(); ++row) {
            for (int32_t column = 0; column < 6 && !HasFailure(); ++column) {
                const lumo::Jigsaw::Cell home{column, row};
                const lumo::Jigsaw::Cell piece = PieceOf(home);
                if (piece == home) {
                    continue;
                }
                ClickTile(home);
                ClickTile(piece);
                // The swap's animation must end, and the piece must sit at home, before the next
                // click; otherwise PieceOf would read a board that is still moving.
                ASSERT_TRUE(Soon([&] { return !Puzzle().swapping && PieceOf(home) == home; }))
                    << "the swap into " << column << ", " << row << " did not end";
            }
        }
        EXPECT_TRUE(Puzzle().won);
        ASSERT_TRUE(Soon([&] { return Shows("won"); })) << "no word of the win";
        Open("won/back", "data/gui/main.xml");
        ASSERT_TRUE(Soon([&] { return Shows("extras"); })) << "the jigsaw led back past the extras";

        Open("extras/gallery", "data/gui/gallery.xml");
        if (HasFatalFailure()) {
            return;
        }
        EXPECT_TRUE(IsEnabled("thumb_1"));
        EXPECT_FALSE(IsEnabled("thumb_3"));
        Click("thumb_3");
        // Five frames give the locked thumbnail time to react; the view must still be closed
        // afterwards.
        Frames(5);
        EXPECT_FALSE(Shows("view")) << "a locked picture opened";
        Click("thumb_1");
        ASSERT_TRUE(Soon([&] { return Shows("view"); }));
        Click("view/picture");
        ASSERT_TRUE(Soon([&] { return !Shows("view"); }));
        Open("close", "data/gui/main.xml");
        ASSERT_TRUE(Soon([&] { return Shows("extras"); }));

        Open("extras/garden_1", "data/gui/garden.xml");
        if (HasFatalFailure()) {
            return;
        }
        EXPECT_TRUE(At("background"));
        EXPECT_TRUE(Shows("dragonflies"));
        Frames(50);
        Key("Escape");
        // Escape leaves the garden; up to 50 tries for the main menu to return, and the current
        // screen is printed on failure.
        ASSERT_TRUE(WaitFor([&] { return ScreenIs("data/gui/main.xml"); }, 50)) << Screen();
        ASSERT_TRUE(Soon([&] { return Shows("extras"); }));
        Click("extras/close");
        ASSERT_TRUE(Soon([&] { return !Shows("extras"); }));
        Quit();
    });
    ExpectNoTroubleInTheLog();
}

}  // namespace
