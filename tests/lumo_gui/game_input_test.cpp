// The board window as a player reaches it: the mouse and keys through the
// root window, on the level its construction chose, over its background.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "config/config.h"
#include "core/context.h"
#include "core/functor_factory.h"
#include "game/users.h"
#include "gui/window_factory.h"
#include "lumo/level_set.h"
#include "lumo_gui/level_preview.h"
#include "play_fixture.h"

namespace playtest {
namespace {

using Lines = std::vector<std::string>;

// Builds a fixture move step from a point, truncating each coordinate to an int.
std::string MoveTo(const math::Vector2& at) {
    return "move " + std::to_string(static_cast<int>(at.x)) + " " +
           std::to_string(static_cast<int>(at.y));
}

// Counts highlighted balls over columns 0 to 3 and rows 0 to 2, which is the 4 x 3 block these
// tests play on. Empty cells add nothing.
int Highlighted(const lumo::Game& game) {
    int count = 0;
    for (int32_t x = 0; x < 4; ++x) {
        for (int32_t y = 0; y < 3; ++y) {
            const core::ptr<lumo::Ball>& ball = game.board.balls.At(x, y);
            count += ball && ball->highlighted ? 1 : 0;
        }
    }
    return count;
}

// Creating a window from elements named uw_board and level_preview must give a Game and a
// LevelPreview, which dynamic_cast checks.
TEST_F(PlayTest, TheRegistrationMakesBothWindowTypes) {
    gui::WindowFactory* factory = gui::WindowFactory::Instance();
    const core::ptr<gui::Window> board =
        factory->Create(Element("<uw_board x=\"0\" y=\"0\" w=\"660\" h=\"480\"/>"));
    EXPECT_NE(nullptr, dynamic_cast<lumo::Game*>(board.get()));
    const core::ptr<gui::Window> preview =
        factory->Create(Element("<level_preview x=\"0\" y=\"0\" w=\"220\" h=\"160\"/>"));
    EXPECT_NE(nullptr, dynamic_cast<lumo::LevelPreview*>(preview.get()));
}

TEST_F(PlayTest, ClicksAndMovesReachTheBoardThroughTheRootWindow) {
    ShowPlayScreen();
    Frame();
    lumo::Game& game = Game();
    EXPECT_EQ(0, Highlighted(game));
    // Hovering over cell (0, 2) marks a group of five balls, while the lone ball at (1, 1) marks
    // none.
    Play({MoveTo(CellPoint(0, 2))});
    EXPECT_EQ(5, Highlighted(game)) << "the group under the pointer is previewed";
    Play({MoveTo(CellPoint(1, 1))});
    EXPECT_EQ(0, Highlighted(game)) << "a ball alone is no group";
    // The press alone scores 50 and copies the score into the shared game_score value. The later
    // release changes neither of them.
    Play({MoveTo(CellPoint(0, 2)), "down 0"});
    EXPECT_EQ(50u, game.board.score) << "the press removes the group, before the release";
    EXPECT_EQ(50u, Shared("game_score").AsUInt32());
    EXPECT_EQ(lumo::Game::Default, game.state) << "the board window keeps no click state";
    Play({"up 0"});
    EXPECT_EQ(50u, game.board.score);
}

TEST_F(PlayTest, TheRightButtonForcesTheTokenCheckOnItsRelease) {
    ShowPlayScreen();
    lumo::Game& game = Game();
    // The counter is zeroed first, so the release's effect shows up as a jump to the full token
    // check period.
    game.board.refill_counter = 0;
    Play({MoveTo(CellPoint(0, 2)), "down 1"});
    EXPECT_EQ(0u, game.board.score) << "no removal by the right button";
    EXPECT_EQ(0u, game.board.refill_counter);
    Play({"up 1"});
    EXPECT_EQ(game.board.token_check_period, game.board.refill_counter);
}

TEST_F(PlayTest, DebugKeysNeedTheCheatSettingAndReachTheBoardUnderThePointer) {
    constexpr int kF8 = 119;
    constexpr int kF10 = 121;
    constexpr int kF11 = 122;
    // Every power-up name with a count of one, which is the text the F11 case expects to find
    // stored.
    const std::string kEvery =
        "remove_color:1;rnd_bombs:1;remove_rb:1;remove_col:1;remove_block:1;remove_row:1;recolor:1";
    struct Case {
        const char* what;
        bool cheats;
        bool user;
        int key;
        Lines log;
        int plates_left;
        std::string powerups;
    };
    // For each case the fields give the expected key and cheat log lines in order, the plates left
    // out of the level's two, and the user's powerups option afterwards.
    const Case cases[] = {
        {"cheats off", false, true, kF8, {"Game: KEY_DOWN: 119", "cheats disabled"}, 2, "remove_row:1"},
        {"F8 clears the plates", true, true, kF8, {"Game: KEY_DOWN: 119", "cleaning level"}, 0,
         "remove_row:1"},
        {"F10 as well", true, true, kF10, {"Game: KEY_DOWN: 121", "cleaning level"}, 0,
         "remove_row:1"},
        {"F11 gives every power-up", true, true, kF11, {"Game: KEY_DOWN: 122", "get all powerups"},
         2, kEvery},
        {"F11 without a user", true, false, kF11,
         {"Game: KEY_DOWN: 122", "get all powerups", "no user is selected, nobody to give them to"},
         2, "no user"},
        {"another key", true, true, 65, {"Game: KEY_DOWN: 65"}, 2, "remove_row:1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case sets the cheat flag and either gives the selected user a single remove_row
        // power-up or unselects every user, then shows a fresh play screen.
        core::Config::Instance()->Set("cheats_enabled", core::Value(c.cheats));
        if (c.user) {
            game::Users::Instance()->GetSelected()->GetOptions().Set("powerups",
                                                                     core::Value("remove_row:1"));
        } else {
            UnselectUsers();
        }
        ShowPlayScreen();
        // The on-disk generation is read after the screen is shown, so that only saves made by the
        // keys count.
        const uint32_t generation = game::Users::Instance()->GetGenerationOnDisk();
        const size_t from = log_.Lines().size();
        // Keys go to the window under the pointer: first the backdrop.
        const std::string key = std::to_string(c.key);
        // The first key goes to the backdrop at (10, 10) and must log nothing. Only the second,
        // sent over cell (3, 2), reaches the board, which is why each case expects exactly one
        // KEY_DOWN line.
        Play({"move 10 10", "key " + key, "unkey " + key});
        Play({MoveTo(CellPoint(3, 2)), "key " + key, "unkey " + key});
        Lines logged;
        // Keeps, in order, only the lines logged during this case that start with one of the five
        // prefixes.
        for (size_t i = from; i < log_.Lines().size(); ++i) {
            const std::string& line = log_.Lines()[i];
            for (const char* start : {"Game: KEY", "cheats", "cleaning", "get all", "no user is"}) {
                if (line.rfind(start, 0) == 0) {
                    logged.push_back(line);
                }
            }
        }
        EXPECT_EQ(c.log, logged);
        EXPECT_EQ(c.plates_left, static_cast<int>(Game().board.CountPlates()));
        EXPECT_EQ(c.powerups, UserOption("powerups"));
        // Only F11 with a user changes the profile, and a rise in the on-disk generation shows
        // that it was written.
        EXPECT_EQ(c.powerups == kEvery, game::Users::Instance()->GetGenerationOnDisk() > generation)
            << "the profiles are saved at once";
        // The user ann is selected again so that later cases have a selected user whose options
        // they can set.
        if (!c.user) {
            SelectUser("ann");
        }
    }
}

TEST_F(PlayTest, NothingReachesTheBoardOnceTheLevelIsOver) {
    core::Config::Instance()->Set("cheats_enabled", core::Value(true));
    ShowPlayScreen();
    lumo::Game& game = Game();
    // Advancing 60001 ends the level without a win, as the two assertions require before any input
    // is sent.
    Advance(60001);
    ASSERT_TRUE(game.board.finished);
    ASSERT_FALSE(game.board.won);
    // Zeroed so that a right-button release reaching the board would show as a change.
    game.board.refill_counter = 0;
    // Sends every input kind: a move, both buttons, and the 119 key. None of them may highlight,
    // score, refill, clear a plate or log a key.
    Play({MoveTo(CellPoint(0, 2)), "down 0", "up 0", "down 1", "up 1", "key 119", "unkey 119"});
    EXPECT_EQ(0, Highlighted(game));
    EXPECT_EQ(0u, game.board.score);
    EXPECT_EQ(0u, game.board.refill_counter);
    EXPECT_EQ(2u, game.board.CountPlates());
    EXPECT_EQ(Lines(), LinesStartingWith("Game: KEY_DOWN"));
}

TEST_F(PlayTest, TheLevelComesFromTheSelectedPlayersProgress) {
    // The three levels are identical, so the index played can only come from the selection rules.
    UseLevels({BlockLevel(), BlockLevel(), BlockLevel()});
    struct Case {
        const char* what;
        bool user;
        bool custom_play;
        uint32_t max_level;
        uint32_t last_level;
        uint32_t played;
    };
    // Custom play takes last_level and otherwise max_level is used. An index past the three
    // levels, such as 3 or 4000000000, falls back to the first level. No user also gives the first
    // level.
    const Case cases[] = {
        {"advancing: the furthest level reached", true, false, 2, 1, 2},
        {"custom play: the level picked last", true, true, 2, 1, 1},
        {"no user: the first level", false, false, 2, 1, 0},
        {"past the end of the set: the first level", true, false, 3, 1, 0},
        {"far past the end", true, true, 2, 4000000000u, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        core::Context::Instance()->Set("custom_play", core::Value(c.custom_play));
        if (c.user) {
            SelectUser("ann", {{"max_level", c.max_level}, {"last_level", c.last_level}});
        } else {
            UnselectUsers();
        }
        ShowPlayScreen();
        EXPECT_EQ(c.played, Game().level_index);
        // The shared level_id is the zero-based index plus one.
        EXPECT_EQ(static_cast<int>(c.played) + 1, Shared("level_id").AsInt32());
        // Compares pointers, so the board must hold the very level object that the set returns for
        // that index.
        EXPECT_EQ(lumo::LevelSet::Instance()->GetLevel(c.played).get(), Game().board.level.get());
    }
}

TEST_F(PlayTest, OnlyAPlainOrEmptyBackgroundNameIsLoadedIntoTheBackWindow) {
    struct Case {
        const char* name;
        Lines log;
    };
    // A name containing a slash or a dot is refused with a log line and nothing is loaded. Any
    // other name, even one with no file behind it, is loaded from data/gui/backgrounds with .xml
    // appended.
    const Case cases[] = {
        {"hills", {"Replacing BG with data/gui/backgrounds/hills.xml"}},
        {"", {"Replacing BG with data/gui/backgrounds/.xml"}},
        {"../../hills", {"Level 0: background \"../../hills\" is not a plain name, none shown"}},
        {"/tmp/hills", {"Level 0: background \"/tmp/hills\" is not a plain name, none shown"}},
        {"hills.xml", {"Level 0: background \"hills.xml\" is not a plain name, none shown"}},
        {"no_such-file", {"Replacing BG with data/gui/backgrounds/no_such-file.xml"}},
    };
    // What a level without a background loads, the name being empty.
    dir_.Write("data/gui/backgrounds/.xml",
               "<gui><probe id=\"unnamed\" x=\"0\" y=\"0\" w=\"8\" h=\"8\"/></gui>");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case replaces the level set with a single block level carrying that case's
        // background name.
        LevelOptions level = BlockLevel();
        level["background"] = c.name;
        UseLevels({level});
        const size_t from = log_.Lines().size();
        ShowPlayScreen();
        Lines logged;
        for (size_t i = from; i < log_.Lines().size(); ++i) {
            const std::string& line = log_.Lines()[i];
            if (line.rfind("Replacing BG", 0) == 0 || line.rfind("Level ", 0) == 0) {
                logged.push_back(line);
            }
        }
        EXPECT_EQ(c.log, logged);
        // The window found under back shows which file was loaded: hills for the name "hills", and
        // the probe written above for the empty name.
        EXPECT_EQ(std::string(c.name) == "hills", static_cast<bool>(Find("back/hills")));
        EXPECT_EQ(std::string(c.name).empty(), static_cast<bool>(Find("back/unnamed")));
    }
}

TEST_F(PlayTest, AScreenWithoutABackWindowStillPlays) {
    // This screen holds only the board window, yet the background is still loaded and a click on
    // the group at (0, 2) still scores.
    dir_.Write("bare.xml", "<gui><uw_board id=\"board\" x=\"70\" y=\"60\" w=\"660\" h=\"480\"/></gui>");
    Root().LoadScreen("bare.xml", true);
    EXPECT_EQ(Lines({"Replacing BG with data/gui/backgrounds/hills.xml"}),
              LinesStartingWith("Replacing BG"));
    ClickCell(0, 2);
    EXPECT_EQ(50u, Game().board.score);
}

TEST_F(PlayTest, AnEmptyLevelSetLeavesAnEmptyBoard) {
    // With no levels the board keeps no level and no plates. The frames and the click that follow
    // must neither fail nor place a ball.
    UseLevels({});
    ShowPlayScreen();
    EXPECT_EQ(Lines({"Game: the level set is empty, the board stays empty"}),
              LinesStartingWith("Game: the level set"));
    lumo::Game& game = Game();
    EXPECT_EQ(0u, game.level_index);
    EXPECT_FALSE(game.board.level);
    EXPECT_EQ(0u, game.board.CountPlates());
    // Frames and clicks on nothing.
    for (int i = 0; i < 5; ++i) {
        Advance(20);
    }
    ClickCell(0, 0);
    Advance(20);
    EXPECT_FALSE(game.board.balls.At(0, 0));
}

TEST_F(PlayTest, TheBoardIsDrawnAtTheWindowsPlaceAndFadesWithIt) {
    ShowPlayScreen();
    Frame();
    // Cleared after one frame so that only the layers from this Draw are checked.
    device_.landed.clear();
    Root().Draw();
    // The frame ring around the 4 x 3 block, then the block's picture, then
    // its two plates (one and the same picture for both).
    ASSERT_FALSE(device_.landed.empty());
    EXPECT_NE(device_.landed.end(), std::find(device_.landed.begin(), device_.landed.end(),
                                              "layer 70 60 190 150"))
        << "the board picture under the 4 x 3 block";
    // Every drawn layer must stay within one cell around the board's top-left point and reach at
    // most five cells right and four down. That is the 4 x 3 block plus the one-cell frame ring.
    for (const std::string& layer : device_.landed) {
        SCOPED_TRACE(layer);
        float left, top, right, bottom;
        // All four numbers must parse, so a landed entry in any other format fails here.
        ASSERT_EQ(4, std::sscanf(layer.c_str(), "layer %g %g %g %g", &left, &top, &right, &bottom));
        EXPECT_GE(left, kBoardLeft - kCell);
        EXPECT_GE(top, kBoardTop - kCell);
        EXPECT_LE(right, kBoardLeft + 5 * kCell);
        EXPECT_LE(bottom, kBoardTop + 4 * kCell);
    }

    // A state of half alpha: the tiles take it from the next frame on.
    lumo::Game& game = Game();
    // A window state at half alpha is added and entered with a duration of 0. The view's tile
    // alpha follows it only after the next frame.
    game.states["faded"] = gui::WindowState("faded", game.rect, 0.5f);
    game.SetState("faded", 0);
    Frame();
    EXPECT_EQ(0.5f, game.view.tile_alpha);
}

// The game quitting in the middle of a level, effects running and a script
// holding the board window: everything goes with the process-wide objects.
TEST_F(PlayTest, QuittingInTheMiddleOfALevelEndsCleanly) {
    // The body runs in a child process that exits with 0 only if the click scored 50. The check
    // therefore needs both the play to work and the process-wide objects to tear down without
    // another exit code, while a script still holds the board window.
    EXPECT_EXIT(
        {
            ShowPlayScreen();
            Frame();
            Eval("$kept = RootWindow.get_child('board')");
            ClickCell(0, 2);
            Advance(30);
            std::exit(Game().board.score == 50u ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace playtest
