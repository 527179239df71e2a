// The play screen's frame: the level's figures in the shared data and the
// screen's handlers at the level's moments, to the end of the level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/config.h"
#include "core/clock.h"
#include "core/context.h"
#include "game/users.h"
#include "lumo/greedy_player.h"
#include "lumo/level_set.h"
#include "lumo/powerup_set.h"
#include "lumo/powerup_table.h"
#include "play_fixture.h"

namespace playtest {
namespace {

using Lines = std::vector<std::string>;

// The lines after the header of the statistics file.
Lines StatisticsLines(const std::string& file) {
    // Takes everything after the first CRLF and splits it at each later CRLF, so the header and
    // anything before it are dropped. A file with no CRLF gives no lines. A trailing CRLF adds no
    // empty line, because the loop stops once start + 2 reaches the end. A last line without a
    // CRLF runs to the end, because substr clamps the huge length that npos gives. Example:
    // "h\r\na\r\nb" gives {"a", "b"}.
    Lines lines;
    size_t start = file.find("\r\n");
    while (start != std::string::npos && start + 2 < file.size()) {
        const size_t end = file.find("\r\n", start + 2);
        lines.push_back(file.substr(start + 2, end - start - 2));
        start = end;
    }
    return lines;
}

// The second GameFrame adds nothing to the log, so these handlers run on the first frame only.
// Running them again after the reset shows that each reset arms them anew.
TEST_F(PlayTest, TheFirstFrameRunsTheFirstFrameHandlersAgainAfterEachReset) {
    struct Case {
        uint32_t level;
        Lines handlers;
    };
    const Case cases[] = {
        {0, {"first level start", "first frame"}},
        {1, {"first frame"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Per the cases, only a user at max_level 0 gets "first level start" before "first frame".
        SelectUser("ann", {{"max_level", c.level}});
        ShowPlayScreen();
        Eval("$log = []");
        GameFrame();
        GameFrame();
        EXPECT_EQ(c.handlers, ScriptLog());
        // The log is cleared in the same Eval as the reset, so the comparison below sees only what
        // the reset and the frame after it ran.
        Eval("$log = []; call_functor('game_reset')");
        GameFrame();
        EXPECT_EQ(c.handlers, ScriptLog());
    }
}

TEST_F(PlayTest, SharedValuesFollowTheBoard) {
    SelectUser("ann", {{"tokens", 7}});
    ShowPlayScreen();
    GameFrame();
    lumo::Game& game = Game();
    auto shared = [](const char* key) { return Shared(key).ToString(); };
    // Two of the eight cells under the emitter row hold a plate.
    EXPECT_EQ("0.25", shared("board_fill_rate"));
    EXPECT_EQ("0", shared("board_progress"));
    EXPECT_EQ("0", shared("game_score"));
    EXPECT_EQ("0", shared("collected_tokens_count"));
    EXPECT_EQ("7", shared("total_tokens_count"));
    EXPECT_EQ("0", shared("game_time"));
    // Time progress starts full and falls with game time. A 60000 ms limit gives 1 - 1500 / 60000
    // = 0.975 below, and the lose test crosses that same limit at 60001 ms.
    EXPECT_EQ("1", shared("game_time_progress"));

    Advance(1500);
    EXPECT_EQ("1500", shared("game_time"));
    EXPECT_EQ("0.975", shared("game_time_progress"));
    // The click takes one of the two plates. The fill rate halves to one cell in eight (0.125),
    // half the plates are gone (progress 0.5), and the score goes to 50.
    ClickCell(0, 2);
    GameFrame();
    EXPECT_EQ("50", shared("game_score"));
    EXPECT_EQ("0.125", shared("board_fill_rate"));
    EXPECT_EQ("0.5", shared("board_progress"));

    // Tokens that reach the bottom row count at once, and for the balance.
    game.board.collected_token_value = 3;
    GameFrame();
    EXPECT_EQ("3", shared("collected_tokens_count"));
    EXPECT_EQ("10", shared("total_tokens_count"));
    EXPECT_EQ("7", UserOption("tokens")) << "nothing is banked before the level is won";
}

TEST_F(PlayTest, ABoardWithoutPlatesOrPlayingCellsShowsNoProgressAndNoFill) {
    const LevelOptions only_emitters = {
        {"time_limit", "60"}, {"colors", "2"}, {"map", Map({{"11"}, {"11"}, {"11"}})}};
    UseLevels({only_emitters});
    ShowPlayScreen();
    GameFrame();
    EXPECT_EQ(core::Value::FLOAT, Shared("board_fill_rate").type);
    EXPECT_EQ(0.0f, Shared("board_fill_rate").AsFloat());
    EXPECT_EQ(0.0f, Shared("board_progress").AsFloat());
}

TEST_F(PlayTest, SpecialBallsThatAppearedAreAnnouncedOneAFrameOnceTheBoardIsStill) {
    // The table lets the map's special letters become the powerups named in the comment below.
    lumo::PowerupTable::Instance()->Load("data/powerups.xml");
    // A bad ball, a row remover, and a column remover in a chain.
    LevelOptions level = BlockLevel();
    level["map"] = Map({{"1111", "1111", "1111"},
                        {"1111"},
                        {"0000", "0001", "0100"},
                        {"aec1", "1212", "1112"},
                        {"0010"}});
    UseLevels({level});
    struct Case {
        const char* powerups;
        Lines handlers;
    };
    // The board queues the locked ball once as placed and once as locked,
    // and queues them all again at the second of the window's two resets
    // (its level set, then its own reset), which keeps what no frame took.
    const Lines kBalls = {"badball appear", "remove_row appear", "chain appear", "chain appear"};
    Lines twice = kBalls;
    twice.insert(twice.end(), kBalls.begin(), kBalls.end());
    Lines after_tutorial = {"powerups tutorial"};
    after_tutorial.insert(after_tutorial.end(), twice.begin(), twice.end());
    // With a powerup held, the powerups tutorial runs before the first announcement. With none
    // held, only the announcements are logged.
    const Case cases[] = {{"", twice}, {"remove_row:1", after_tutorial}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.powerups);
        game::Users::Instance()->GetSelected()->GetOptions().Set("powerups",
                                                                 core::Value(c.powerups));
        // The set is destroyed between cases so that one built for the previous case's option does
        // not carry into this one.
        lumo::PowerupSet::Destroy();
        ShowPlayScreen();
        // Pausing before the first frame still lets the start handlers run, but no ball may be
        // announced while paused.
        Eval("$log = []; call_functor('game_pause')");
        GameFrame();
        Advance(10);
        EXPECT_EQ(Lines({"first level start", "first frame"}), ScriptLog()) << "none while paused";
        Eval("$log = []; call_functor('game_resume')");
        // Each frame takes at most one announcement, so twelve 10 ms frames are enough for all
        // eight (nine with the tutorial).
        for (int frame = 0; frame < 12; ++frame) {
            Advance(10);
        }
        EXPECT_EQ(c.handlers, ScriptLog());
    }
}

TEST_F(PlayTest, TheTimeoutFiresOnEveryPlayingFrameAndHoldsBackTheAnnouncements) {
    LevelOptions level = BlockLevel();
    level["map"] = Map({{"1111", "1111", "1111"}, {"1111"}, {"0000", "0001", "0100"},
                        {"a121", "1212", "1112"}});
    UseLevels({level});
    // A minute to play, and a warning when less than 59.5 s are left.
    core::Config::Instance()->Set("timeout_time", core::Value(59500u));
    ShowPlayScreen();
    Eval("call_functor('game_pause')");
    GameFrame();
    Eval("$log = []");
    Eval("call_functor('game_resume')");
    Advance(600);
    Eval("call_functor('game_pause')");
    Advance(10);
    Advance(10);
    EXPECT_EQ(Lines({"timeout", "timeout", "timeout"}), ScriptLog())
        << "paused or not, and the bad ball waits";
    // Zero turns the warning off. The bad ball held back behind it is then announced on the next
    // frame.
    core::Config::Instance()->Set("timeout_time", core::Value(0u));
    Eval("call_functor('game_resume')");
    Advance(10);
    EXPECT_EQ(Lines({"timeout", "timeout", "timeout", "badball appear"}), ScriptLog());
}

TEST_F(PlayTest, TutorialsOfTheFirstLevelFireOncePerReset) {
    struct Case {
        uint32_t level;
        Lines handlers;
    };
    const Case cases[] = {
        {0, {"after first remove", "timer tutorial"}},
        {1, {"timer tutorial"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        SelectUser("ann", {{"max_level", c.level}});
        for (int attempt = 0; attempt < 2; ++attempt) {
            SCOPED_TRACE(attempt);
            // The first attempt shows the screen. The second resets it instead, checking that each
            // reset arms both tutorials again.
            Eval(attempt == 0 ? "" : "call_functor('game_reset')");
            if (attempt == 0) {
                ShowPlayScreen();
            }
            GameFrame();
            Eval("$log = []");
            lumo::Game& game = Game();
            // Five changes of the score, the fifth of them the one that counts.
            for (int change = 1; change <= 6; ++change) {
                // Each step changes the score by hand, so exactly one change reaches the frame
                // that follows it.
                game.board.score += 10;
                GameFrame();
                EXPECT_EQ(change == 5 && c.level == 0 ? Lines({"after first remove"}) : Lines(),
                          ScriptLog())
                    << change;
                Eval("$log = []");
            }
            // Brings game time to 9999 ms with no tutorial yet. The timer tutorial has then run
            // exactly once by the frame 1001 ms later.
            Advance(9999 - game.board.game_time);
            EXPECT_EQ(Lines(), ScriptLog());
            Advance(1);
            Advance(1000);
            EXPECT_EQ(Lines({"timer tutorial"}), ScriptLog());
        }
    }
}

// A tutorial counts as shown only once its handler has run: one that
// restarts the level is not shown again by the restarted level, which would
// restart it again and again.
TEST_F(PlayTest, ATutorialThatRestartsTheLevelIsNotShownAgain) {
    lumo::PowerupTable::Instance()->Load("data/powerups.xml");
    struct Case {
        const char* tutorial;
        const char* powerups;
        Lines handlers;
    };
    const Case cases[] = {
        {"timer_tutorial", "", {"first frame", "tutorial", "first frame"}},
        {"powerups_tutorial",
         "remove_row:1",
         {"first frame", "tutorial", "first frame", "timer tutorial"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tutorial);
        SelectUser("ann", {{"max_level", 1}});
        game::Users::Instance()->GetSelected()->GetOptions().Set("powerups",
                                                                 core::Value(c.powerups));
        lumo::PowerupSet::Destroy();
        ShowPlayScreen();
        // Replaces the board's handler for this tutorial with one that logs and restarts the
        // level, so any second showing would appear as another "tutorial".
        Eval(std::string("window_set_handler_code('board', '") + c.tutorial +
             "', \"$log << 'tutorial'; call_functor('game_reset')\")");
        Eval("$log = []");
        // Twelve seconds in frames short enough for the board to settle.
        for (int frame = 0; frame < 1200; ++frame) {
            Advance(10);
        }
        // At max_level 1 there is no "first level start". In the powerups case the untouched timer
        // tutorial still runs once within the twelve seconds after the restart.
        EXPECT_EQ(c.handlers, ScriptLog());
    }
}

TEST_F(PlayTest, ALostLevelEndsOnceUntilTheLevelIsReset) {
    SelectUser("ann", {{"tokens", 4}});
    ShowPlayScreen();
    GameFrame();
    Eval("$log = []");
    // One frame past the limit loses the level. The ten frames after it must not lose it again.
    Advance(60001);
    for (int frame = 0; frame < 10; ++frame) {
        Advance(50);
    }
    EXPECT_EQ(Lines({"lose"}), ScriptLog());
    EXPECT_EQ(Lines({"ann;0;1;0;0;60001;false;"}), StatisticsLines(Statistics()));
    EXPECT_EQ("4", UserOption("tokens"));

    // A reset clears the finished state: the next loss logs "lose" again and writes a second
    // statistics line.
    Eval("call_functor('game_reset')");
    GameFrame();
    EXPECT_FALSE(Game().board.finished);
    Advance(60001);
    Advance(50);
    EXPECT_EQ(Lines({"lose", "first level start", "first frame", "lose"}), ScriptLog());
    EXPECT_EQ(2u, StatisticsLines(Statistics()).size());
}

TEST_F(PlayTest, TheGreedyPlayerWinsTheFirstShippedLevelAndItEndsOnce) {
    lumo::LevelSet::Instance()->Load("data/levels.xml");
    core::Config::Instance()->LoadDefaults("data/defaults.cfg");
    SelectUser("ann", {{"tokens", 5}, {"max_level", 0}});
    ShowPlayScreen();
    lumo::Game& game = Game();
    Eval("$log = []");
    const uint32_t start = core::Clock::Instance()->Now();
    // The player owns the clock. Each step sets the time as an offset from start and runs a frame,
    // and its clicks go through ClickCell like a user's.
    contenttest::GreedyPlayer player(
        [this, start](uint32_t t) {
            SetTime(start + t);
            GameFrame();
        },
        [this](int32_t x, int32_t y) { ClickCell(x, y); });
    const contenttest::PlayResult result = player.Play(game.board);
    ASSERT_TRUE(result.won);
    for (int frame = 0; frame < 20; ++frame) {
        Advance(50);
    }
    const Lines kPlayed = {"first level start", "first frame", "after first remove",
                           "timer tutorial", "win"};
    EXPECT_EQ(kPlayed, ScriptLog());
    // Winning banks what the level collected on top of the 5 tokens held before.
    const uint32_t banked = 5 + game.board.collected_token_value;
    EXPECT_EQ(std::to_string(banked), UserOption("tokens"));
    EXPECT_EQ(std::to_string(banked), SavedOption("tokens"));
    // Winning level 0 raises max_level to 1, while last_level stays 0.
    EXPECT_EQ("1", SavedOption("max_level"));
    EXPECT_EQ("0", SavedOption("last_level"));
    EXPECT_EQ(std::to_string(banked), Shared("total_tokens_count").ToString());

    EndWinSequence();
    for (int frame = 0; frame < 20; ++frame) {
        Advance(50);
    }
    Lines ended = kPlayed;
    ended.push_back("after win");
    EXPECT_EQ(ended, ScriptLog());
    const Lines lines = StatisticsLines(Statistics());
    ASSERT_EQ(1u, lines.size());
    // rfind from position 0 equal to 0 is a starts-with test. The next check is an ends-with test:
    // ";true;" found six characters before the end.
    EXPECT_EQ(0u, lines[0].rfind("ann;0;1;1;", 0)) << lines[0];
    EXPECT_EQ(lines[0].size() - 6, lines[0].rfind(";true;")) << lines[0];
    // Ending the win sequence must not bank the collected tokens a second time.
    EXPECT_EQ(std::to_string(banked), UserOption("tokens")) << "banked once";
}

TEST_F(PlayTest, AWonLevelAdvancesThePlayerAndEndsWithTheRightHandler) {
    LevelOptions with_tokens = BlockLevel();
    with_tokens["tokens_count"] = "3";
    struct Case {
        const char* what;
        int levels;
        bool custom_play;
        uint32_t max_level;
        uint32_t last_level;
        const char* ending;
        const char* max_after;
        const char* last_after;
        const char* tokens_after;
    };
    // Outside custom play the 3 collected tokens are banked (10 + 3 = 13). In custom play none are
    // banked, and max_level and last_level stay as they were. The last level of a set, or a set of
    // one, ends with "after last level".
    const Case cases[] = {
        {"advancing", 3, false, 0, 0, "after win", "1", "0", "13"},
        {"advancing on the last level: back to the second", 3, false, 2, 1, "after last level", "2",
         "0", "13"},
        {"a set of one", 1, false, 0, 0, "after last level", "0", "0", "13"},
        {"custom play", 3, true, 2, 1, "after win", "2", "1", "10"},
        {"custom play on the last level", 3, true, 2, 2, "after last level", "2", "2", "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every level of the set is the same block level, each worth 3 tokens.
        UseLevels(std::vector<LevelOptions>(static_cast<size_t>(c.levels), with_tokens));
        core::Context::Instance()->Set("custom_play", core::Value(c.custom_play));
        SelectUser("ann", {{"tokens", 10}, {"max_level", c.max_level}, {"last_level", c.last_level}});
        ShowPlayScreen();
        GameFrame();
        Eval("$log = []");
        WinByCheat();
        EXPECT_EQ(Lines({"win"}), ScriptLog());
        EXPECT_EQ(c.tokens_after, Shared("total_tokens_count").ToString());
        EndWinSequence();
        EXPECT_EQ(Lines({"win", c.ending}), ScriptLog());
        EXPECT_EQ(c.max_after, SavedOption("max_level"));
        EXPECT_EQ(c.last_after, SavedOption("last_level"));
        EXPECT_EQ(c.tokens_after, SavedOption("tokens")) << "the banked tokens are saved";
    }
}

TEST_F(PlayTest, AnAfterWinHandlerMayLoadAnotherScreen) {
    ShowPlayScreen();
    // This handler leaves the play screen in the middle of the win's end, so the board window is
    // destroyed while its own handler runs.
    Eval("window_set_handler_code('board', 'after_win', \"$log << 'leaving'; gui_load('next.xml')\")");
    GameFrame();
    Eval("$log = []");
    WinByCheat();
    EndWinSequence();
    EXPECT_EQ(Lines({"win", "leaving", "next load"}), ScriptLog());
    EXPECT_FALSE(Find("board"));
    EXPECT_TRUE(Find("next"));
    // The window went with its screen, and its functors with it.
    Eval("call_functor('game_reset'); call_functor('game_stop_effect')");
    GameFrame();
}

TEST_F(PlayTest, WithoutAUserTheLevelPlaysAndNothingIsKept) {
    UnselectUsers();
    ShowPlayScreen();
    // Without a user the game logs this line once per level start: once here, and once more at the
    // reset below.
    const Lines kNoUser = {"Game: no user is selected, the level's tokens and progress are not kept"};
    EXPECT_EQ(kNoUser, LinesStartingWith("Game: no user"));
    GameFrame();
    // Without a user there is no balance to show, so the total stays unset even after the win.
    EXPECT_EQ(core::Value::UNSET, Shared("total_tokens_count").type);
    Eval("$log = []");
    WinByCheat();
    EXPECT_EQ(Lines({"win"}), ScriptLog());
    EXPECT_EQ(core::Value::UNSET, Shared("total_tokens_count").type);
    // No user means no statistics line is written at all.
    EXPECT_EQ("", Statistics());
    EXPECT_EQ(kNoUser, LinesStartingWith("Game: no user")) << "one line per level start";
    Eval("call_functor('game_reset')");
    EXPECT_EQ(2u, LinesStartingWith("Game: no user").size());
}

}  // namespace
}  // namespace playtest
