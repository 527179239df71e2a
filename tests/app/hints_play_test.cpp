#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "lumo_gui/game.h"
#include "play_fixture.h"

namespace {

class HintsPlayTest : public apptest::PlayTest {
protected:
    // From now on notes, by its title, every hint that any frame shows:
    // one that comes just as the player clicks is gone a frame later.
    void NoteEveryHint() {
        seen_.clear();
        WatchEveryFrame([this] {
            if (!Shows("hint")) {
                return;
            }
            std::string title = "a hint of another kind";
            for (const char* name : {"goal", "first_remove", "timer", "powerups", "token"}) {
                if (Shows(std::string("hint/") + name)) {
                    title = TextAt(std::string("hint/") + name + "/title");
                }
            }
            seen_.insert(title);
        });
    }

    // The hints noted since the last call.
    std::set<std::string> HintsSeen() {
        std::set<std::string> seen;
        seen.swap(seen_);
        return seen;
    }

    bool Saw(const std::string& title) const { return seen_.count(title) != 0; }

    // Lets the level's time run out; false when the loss dialog did not come.
    bool WaitForTheTimeToRunOut() { return LetTheTimeRunOut(1000); }

private:
    std::set<std::string> seen_;
};

// A new player meets the first level's goal over a board that waits for
// them, closes it with a click, and is taught on the way as they win the
// first three levels; on the fourth the first token brings its own hint.
// Letting the fourth level's time run out, the loss says what share of the
// plates was left and that its tokens are not kept. Started again, the same
// player replays the first level and meets no hint.
TEST_F(HintsPlayTest, ANewPlayerIsTaughtOnceAndToldWhatALostLevelLeft) {
    RunGame([&] {
        ReachTheMapAsANewPlayer("Nell");
        if (HasFatalFailure()) {
            return;
        }
        Open(Stone("level", 1), "data/gui/game.xml");
        if (HasFatalFailure()) {
            return;
        }

        ASSERT_TRUE(Soon([&] { return Shows("hint/goal"); }));
        EXPECT_EQ("Clear the plates", TextAt("hint/goal/title"));
        const uint32_t shown_at = Game()->board.game_time;
        Frames(50, 100);
        EXPECT_EQ(shown_at, Game()->board.game_time) << "the time ran on under the hint";
        ASSERT_TRUE(CloseTheHint());
        EXPECT_TRUE(Soon([&] { return Game()->board.game_time > shown_at; }))
            << "the level stands still after the hint";

        NoteEveryHint();
        ASSERT_TRUE(PlayOn());
        const std::set<std::string> first_level = HintsSeen();
        EXPECT_TRUE(first_level.count("Well done!")) << "no word after the first removals";
        EXPECT_TRUE(first_level.count("Mind the time")) << "no word on the time bar";
        for (int level = 2; level <= 3; ++level) {
            Open("won/next", "data/gui/game.xml");
            if (HasFatalFailure()) {
                return;
            }
            ASSERT_TRUE(PlayOn()) << "level " << level << " lost";
        }
        EXPECT_EQ(std::set<std::string>{}, HintsSeen()) << "a hint came twice";

        Open("won/next", "data/gui/game.xml");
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
        const double left = std::stod(Shared("board_fill_rate"));
        EXPECT_GT(left, 0.0);
        EXPECT_EQ(std::to_string(static_cast<int>(std::ceil(left * 100))) +
                      "% of the plates were left.",
                  TextAt("lost/reason"));
        EXPECT_EQ("A lost level keeps no tokens.", TextAt("lost/tokens"));
        Open("lost/map", "data/gui/map2.xml");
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
        EXPECT_EQ(std::set<std::string>{}, HintsSeen()) << "a hint showed to the same player again";
        if (!won) {
            QuitFromALevel();
            return;
        }
        Open("won/map", "data/gui/map2.xml");
        if (!HasFatalFailure()) {
            QuitThrough("menu");
        }
    });
    ExpectNoTroubleInTheLog();
}

}  // namespace
