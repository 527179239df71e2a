#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "lumo_gui/game.h"
#include "play_fixture.h"
#include "support/plates_left.h"

namespace {

class HintsPlayTest : public apptest::PlayTest {
protected:
    // From now on holds every frame's "Plates left" to the board's own
    // count of the plate layers its level began with and still has.
    void CheckThePlatesFigure() {
        WatchEveryFrame([this] { NoteAWrongPlatesFigure(); });
    }

    // What the frames showed in "Plates left" that the board's counts did not
    // come to, each once in a row.
    std::vector<std::string> WrongPlatesFigures() const { return wrong_figures_; }

    // From now on notes, by its title, every hint as it comes up, however
    // briefly a frame shows it, and goes on checking the plates' figure.
    void NoteEveryHint() {
        seen_.clear();
        showing_.clear();
        WatchEveryFrame([this] {
            NoteAWrongPlatesFigure();
            std::string title;
            if (Shows("hint")) {
                title = "a hint of another kind";
                for (const char* name : {"goal", "first_remove", "timer", "powerups", "token"}) {
                    if (Shows(std::string("hint/") + name)) {
                        title = TextAt(std::string("hint/") + name + "/title");
                    }
                }
            }
            if (!title.empty() && title != showing_) {
                seen_.push_back(title);
            }
            showing_ = title;
        });
    }

    // The hints that came up since the last call, in their order.
    std::vector<std::string> HintsSeen() {
        std::vector<std::string> seen;
        seen.swap(seen_);
        return seen;
    }

    bool Saw(const std::string& title) const {
        return std::find(seen_.begin(), seen_.end(), title) != seen_.end();
    }

    // Lets the level's time run out; false when the loss dialog did not come.
    bool WaitForTheTimeToRunOut() { return LetTheTimeRunOut(1000); }

private:
    void NoteAWrongPlatesFigure() {
        const lumo::Game* game = Game();
        if (game == nullptr || !Shows("plates_left")) {
            return;
        }
        const std::string shown = TextAt("plates_left");
        const uint32_t left = game->board.CountPlates();
        if (shown.empty() || shown == testsupport::PlatesLeftFigure(left, game->level_plates)) {
            return;
        }
        const std::string wrong = TextAt("level_title") + ": " + shown + " where the board has " +
                                  std::to_string(left) + " of " +
                                  std::to_string(game->level_plates) + " layers";
        if (wrong_figures_.empty() || wrong_figures_.back() != wrong) {
            wrong_figures_.push_back(wrong);
        }
    }

    std::vector<std::string> seen_;
    std::string showing_;
    std::vector<std::string> wrong_figures_;
};

// A new player meets the first level's goal over a board that waits for
// them, closes it with its Go on, and is taught on the way as they win the
// first three levels; on the fourth the first token brings its own hint.
// Letting the fourth level's time run out, the loss says what share of the
// plate layers was left and that its tokens are not kept; on every frame
// meanwhile, "Plates left" reads what the board counts, from 100% as each
// level starts. Started again, the same player replays the first level and
// meets no hint.
TEST_F(HintsPlayTest, ANewPlayerIsTaughtOnceAndToldWhatALostLevelLeft) {
    RunGame([&] {
        ReachTheMapAsANewPlayer("Nell");
        if (HasFatalFailure()) {
            return;
        }
        CheckThePlatesFigure();
        Open(Stone("level", 1), "data/gui/game.xml");
        if (HasFatalFailure()) {
            return;
        }

        ASSERT_TRUE(Soon([&] { return Shows("hint/goal"); }));
        EXPECT_EQ("100%", TextAt("plates_left"));
        EXPECT_EQ("Clear the plates", TextAt("hint/goal/title"));
        const uint32_t shown_at = Game()->board.game_time;
        Frames(50, 100);
        EXPECT_EQ(shown_at, Game()->board.game_time) << "the time ran on under the hint";
        ASSERT_TRUE(CloseTheHint());
        EXPECT_TRUE(Soon([&] { return Game()->board.game_time > shown_at; }))
            << "the level stands still after the hint";

        NoteEveryHint();
        ASSERT_TRUE(PlayOn());
        EXPECT_TRUE(Saw("Layer by layer")) << "no word after the first removals";
        for (int level = 2; level <= 3; ++level) {
            Open("won/answers/next", "data/gui/game.xml");
            if (HasFatalFailure()) {
                return;
            }
            ASSERT_TRUE(PlayOn()) << "level " << level << " lost";
        }
        // The time bar's word comes ten seconds into the first level, or
        // into the next when the first is won sooner.
        const std::vector<std::string> taught = HintsSeen();
        EXPECT_TRUE(std::find(taught.begin(), taught.end(), "Mind the time") != taught.end())
            << "no word on the time bar";
        EXPECT_EQ(std::set<std::string>(taught.begin(), taught.end()).size(), taught.size())
            << "a hint came twice";

        Open("won/answers/next", "data/gui/game.xml");
        if (HasFatalFailure()) {
            return;
        }
        EXPECT_EQ("4  Pebble Path", TextAt("level_title"));
        // The first token brings its hint; then the player stops playing.
        PlayOn([&] { return Saw("A token!"); });
        ASSERT_TRUE(Saw("A token!")) << "no token's hint before the level ended";
        ASSERT_FALSE(Game()->board.finished) << "the level ended with the token's hint";
        ASSERT_TRUE(CloseTheHint());

        ASSERT_TRUE(WaitForTheTimeToRunOut()) << "the time ran out without the loss dialog";
        const uint32_t left = Game()->board.CountPlates();
        EXPECT_GT(left, 0u);
        EXPECT_EQ(testsupport::PlatesLeftFigure(left, Game()->level_plates) +
                      " of the plate layers were left.",
                  TextAt("lost/reason"));
        EXPECT_EQ("A lost level keeps no tokens.", TextAt("lost/tokens"));
        EXPECT_EQ(std::vector<std::string>{}, WrongPlatesFigures());
        Open("lost/answers/map", "data/gui/map2.xml");
        if (!HasFatalFailure()) {
            QuitThrough("menu");
        }
    });
    if (HasFatalFailure()) {
        return;
    }

    RunGame([&] {
        ReachTheMainMenu();
        if (HasFatalFailure()) {
            return;
        }
        Open("menu/play", "data/gui/map2.xml");
        Open(Stone("done", 1), "data/gui/game.xml");
        if (HasFatalFailure()) {
            return;
        }
        EXPECT_EQ("1  First Ripples", TextAt("level_title"));
        // Past the first removals and the time bar's moment.
        NoteEveryHint();
        const bool won = PlayOn([&] { return Game()->board.game_time > 12000; });
        EXPECT_EQ(std::vector<std::string>{}, HintsSeen())
            << "a hint showed to the same player again";
        if (!won) {
            QuitFromALevel();
            return;
        }
        Open("won/answers/map", "data/gui/map2.xml");
        if (!HasFatalFailure()) {
            QuitThrough("menu");
        }
    });
    ExpectNoTroubleInTheLog();
}

}  // namespace
