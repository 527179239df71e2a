#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/context.h"
#include "game/user.h"
#include "game/users.h"
#include "lumo_gui/game.h"
#include "play_fixture.h"

namespace {

using PlayThroughTest = apptest::PlayTest;

// A new player starts the game, makes a profile by typing a name, plays the
// first level from the map and wins it, finds the second level open on the
// map and quits through the menu; the profile keeps the progress. Started
// again, the player lets the second level's time run out, sees the loss and
// tries the same level again.
TEST_F(PlayThroughTest, ANewPlayerWinsTheFirstLevelThenLosesAndRetriesTheSecond) {
    uint32_t tokens_won = 0;
    RunGame([&] {
        ReachTheMainMenu();
        if (HasFatalFailure()) {
            return;
        }
        EXPECT_EQ("Welcome!", TextAt("menu/welcome"));

        // Play without a profile opens the players' dialog with its name box
        // ready for typing.
        Click("menu/play");
        ASSERT_TRUE(Soon([&] { return Shows("players"); }));
        EXPECT_EQ("Type your name and click Add to start.", TextAt("players/message"));
        AddAPlayer("Mara");
        if (HasFatalFailure()) {
            return;
        }
        EXPECT_EQ("", TextAt("players/name"));

        Open("players/play", "data/gui/map2.xml");
        if (HasFatalFailure()) {
            return;
        }
        EXPECT_TRUE(Shows(Stone("level", 1)));
        EXPECT_TRUE(IsEnabled(Stone("level", 1)));
        EXPECT_FALSE(IsEnabled(Stone("level", 2))) << "locked before the first win";

        WinTheFirstLevel();
        if (HasFatalFailure()) {
            return;
        }
        tokens_won = Game()->board.collected_token_value;
        EXPECT_FALSE(Shows("pause_button"));
        EXPECT_EQ(Shared("game_score"), TextAt("won/score_value"));
        Open("won/answers/map", "data/gui/map2.xml");
        if (HasFatalFailure()) {
            return;
        }
        EXPECT_TRUE(Shows(Stone("done", 1)));
        EXPECT_FALSE(Shows(Stone("level", 1)));
        EXPECT_TRUE(Shows(Stone("level", 2)));
        EXPECT_TRUE(IsEnabled(Stone("level", 2))) << "open after the first win";
        EXPECT_FALSE(IsEnabled(Stone("level", 3)));
        QuitThrough("menu");
    });
    if (HasFatalFailure()) {
        return;
    }
    const core::ptr<game::User> saved = SavedPlayer("Mara");
    ASSERT_TRUE(saved);
    EXPECT_EQ("1", saved->GetOptions().Get("max_level").ToString());
    EXPECT_EQ(std::to_string(tokens_won), saved->GetOptions().Get("tokens").ToString());

    RunGame([&] {
        ReachTheMainMenu();
        if (HasFatalFailure()) {
            return;
        }
        EXPECT_EQ("Welcome, Mara!", TextAt("menu/welcome"));
        Open("menu/play", "data/gui/map2.xml");
        Open(Stone("level", 2), "data/gui/game.xml");
        if (HasFatalFailure()) {
            return;
        }
        EXPECT_EQ("2  Lily Pond", TextAt("level_title"));

        const bool lost = LetTheTimeRunOut(400);
        ASSERT_TRUE(lost) << "the time ran out without the loss dialog";
        EXPECT_FALSE(Game()->board.won);

        Open("lost/answers/retry", "data/gui/game.xml");
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(WaitFor([&] { return Game() != nullptr; }, 10));
        EXPECT_LT(Game()->board.game_time, 1000u) << "a new attempt, from the level's start";
        EXPECT_EQ("2", Shared("level_id"));
        EXPECT_EQ("2  Lily Pond", TextAt("level_title"));
        EXPECT_FALSE(Shows("lost"));
        EXPECT_FALSE(Game()->board.finished);

        QuitFromALevel();
    });
    ExpectNoTroubleInTheLog();
}

}  // namespace
