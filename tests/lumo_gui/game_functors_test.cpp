// The four functors the play screen offers its scripts, with play screens
// coming and going.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play_fixture.h"

namespace playtest {
namespace {

using Lines = std::vector<std::string>;

TEST_F(PlayTest, TheFourFunctorsActOnThePlayScreen) {
    ShowPlayScreen();
    GameFrame();
    lumo::Game& game = Game();
    Eval("call_functor('game_pause')");
    EXPECT_TRUE(game.board.paused);
    Eval("call_functor('game_resume')");
    EXPECT_FALSE(game.board.paused);

    ClickCell(0, 2);
    ASSERT_EQ(50u, game.board.score);
    Eval("call_functor('game_reset')");
    EXPECT_EQ(0u, game.board.score);
    EXPECT_EQ(0u, Shared("game_score").AsUInt32());
    EXPECT_EQ(0u, game.frame_count);
    EXPECT_EQ(2u, game.board.CountPlates());

    // A reset while the win effect plays starts the level again, and the
    // sequence still ends when the effect is stopped.
    Eval("$log = []");
    WinByCheat();
    ASSERT_TRUE(game.win_sequence);
    Eval("call_functor('game_reset')");
    GameFrame();
    EXPECT_FALSE(game.board.finished);
    EXPECT_TRUE(game.win_sequence);
    EndWinSequence();
    EXPECT_FALSE(game.win_sequence);
    EXPECT_EQ(Lines({"first level start", "first frame", "win", "first level start", "first frame",
                     "after win"}),
              ScriptLog())
        << "each reset starts the level's first frame again";
}

TEST_F(PlayTest, TheFunctorsFollowPlayScreensPushedAndPopped) {
    ShowPlayScreen();
    lumo::Game* first = &Game();
    auto paused = [this] {
        Eval("call_functor('game_pause')");
        const bool was = Game().board.paused;
        Eval("call_functor('game_resume')");
        return was;
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Eval("gui_push2; gui_load('play.xml')");
        lumo::Game* newer = &Game();
        ASSERT_NE(first, newer);
        EXPECT_TRUE(paused()) << "the newest screen answers";
        EXPECT_FALSE(first->board.paused);
        Eval("gui_pop2");
        ASSERT_EQ(first, &Game());
        EXPECT_TRUE(paused()) << "the screen taken back answers again";
    }
    // No play screen left: the names reach nothing.
    Eval("gui_clear");
    Eval("call_functor('game_reset'); call_functor('game_pause'); call_functor('game_resume'); "
         "call_functor('game_stop_effect')");
    EXPECT_FALSE(Find("board"));
}

}  // namespace
}  // namespace playtest
