/*
 * Drives each frame of the play screen. Update advances the board and view, then runs one of three
 * stages. The win sequence waits for the win effect to die. Play fires tutorials and timeout
 * handlers and publishes score and tokens. Level over runs once, banks a win into the selected
 * user's options and starts the win sequence. Reset in game.cpp zeroes frame_count and
 * level_over_handled, so the first-frame and level-over steps fire again after it.
 */
#include "config/config.h"
#include "core/context.h"
#include "core/text_convert.h"
#include "effects/effect_list.h"
#include "game/users.h"
#include "lumo/level.h"
#include "lumo/level_set.h"
#include "lumo/powerup_set.h"
#include "lumo_gui/game.h"

// One frame of the play screen: the board moves on, the level's figures go
// to the shared data and the screen's handlers run at the level's moments.
namespace lumo {

namespace {

// Play time after which the timer's tutorial may show.
constexpr uint32_t kTimerTutorialAfter = 9999;

void Publish(const char* key, const core::Value& value) {
    core::Context::Instance()->Set(key, value);
}

core::Value Unsigned(uint32_t value) {
    return core::Value(static_cast<unsigned int>(value));
}

}  // namespace

void Game::Update() {
    gui::Window::Update();
    board.Update();
    // The view takes the window's current alpha before it updates.
    view.tile_alpha = current_state.alpha;
    view.Update();
    // Checked before the increment, so it fires only on the first frame after each Reset.
    if (frame_count == 0) {
        FireFirstFrameHandlers();
    }
    ++frame_count;
    PublishProgress();
    if (win_sequence) {
        WinSequenceFrame();
    } else if (!board.finished) {
        PlayingFrame();
    } else {
        LevelOverFrame();
    }
}

void Game::FireFirstFrameHandlers() {
    if (level_index == 0) {
        CallHandler("on_first_level_start");
    }
    CallHandler("on_first_frame");
}

void Game::PublishProgress() {
    Publish("board_fill_rate", core::Value(board.GetPlateRatio()));
    const uint32_t left = board.CountPlates();
    // A replater may put back more plates than were cleared.
    const float progress = left >= level_plates ? 0.0f
                                                : static_cast<float>(level_plates - left) /
                                                      static_cast<float>(level_plates);
    Publish("board_progress", core::Value(progress));
}

void Game::WinSequenceFrame() {
    if (!effects::IsEffectAlive(win_effect)) {
        // When no level follows this one, the last-level handler is picked.
        const bool last = !LevelSet::Instance()->GetNextLevel(level_index);
        CallHandler(last ? "after_last_level" : "after_win");
        win_sequence = false;
    }
    // The bonus count raises the score meanwhile.
    Publish("game_score", Unsigned(board.score));
}

void Game::PlayingFrame() {
    const uint32_t timeout = core::Config::Instance()->Get("timeout_time").AsUInt32();
    // on_timeout is called every frame while the time left is under the configured threshold.
    if (board.time_left < timeout) {
        CallHandler("on_timeout");
    } else if (!board.paused && !board.falling) {
        // The tutorial takes the frame, so no appeared ball is popped on it.
        if (!powerups_tutorial_shown && !PowerupSet::Instance()->IsEmpty()) {
            CallHandler("powerups_tutorial");
            powerups_tutorial_shown = true;
        } else {
            FireAppearedBall();
        }
    }
    PublishTokens(true);
    if (board.score != last_score) {
        ++score_changes;
        Publish("game_score", Unsigned(board.score));
        // On the first level, the fifth change of score counts as the first removal.
        if (level_index == 0 && score_changes == 5) {
            CallHandler("after_first_remove");
        }
        last_score = board.score;
    }
    if (!timer_tutorial_shown && board.game_time > kTimerTutorialAfter) {
        CallHandler("timer_tutorial");
        timer_tutorial_shown = true;
    }
}

void Game::FireAppearedBall() {
    const core::ptr<Ball> ball = board.PopAppearedBall();
    if (ball) {
        CallHandler(ball->locked ? "chain_appear" : ball->GetName() + "_appear");
    }
}

void Game::PublishTokens(bool add_collected) {
    Publish("collected_tokens_count", Unsigned(board.collected_token_value));
    const core::ptr<game::User> user = game::Users::Instance()->GetSelected();
    if (!user) {
        return;
    }
    const uint32_t banked = user->GetOptions().Get("tokens").AsUInt32();
    // While playing, the collected tokens are counted on top of the banked ones; after BankWin
    // they are already inside.
    Publish("total_tokens_count",
            Unsigned(add_collected ? banked + board.collected_token_value : banked));
}

void Game::LevelOverFrame() {
    if (level_over_handled) {
        return;
    }
    // Set before anything else, so the statistics line and the handlers run once per level.
    level_over_handled = true;
    board.WriteStatistics();
    if (!board.won) {
        CallHandler("on_lose");
        return;
    }
    BankWin();
    // False here because BankWin has already added the collected tokens to the bank.
    PublishTokens(false);
    Publish("game_score", Unsigned(board.score));
    Publish("play_time", core::Value(core::FormatTime(board.game_time / 1000)));
    CallHandler("on_win");
    win_sequence = true;
    StartWinEffect();
}

void Game::BankWin() {
    game::Users* users = game::Users::Instance();
    const core::ptr<game::User> user = users->GetSelected();
    // Neither a custom play nor a play without a user changes the saved progress.
    if (!user || core::Context::Instance()->Get("custom_play").AsBool()) {
        return;
    }
    core::Options& options = user->GetOptions();
    const LevelSet* levels = LevelSet::Instance();
    core::ptr<Level> next = levels->GetNextLevel(options.Get("max_level").AsUInt32());
    options.Set("tokens",
                Unsigned(options.Get("tokens").AsUInt32() + board.collected_token_value));
    if (!next) {
        // With nothing after max_level, the level after 0 is used instead.
        next = levels->GetNextLevel(0);
    }
    if (next) {
        const uint32_t reached = static_cast<uint32_t>(next->id);
        if (options.Get("max_level").AsUInt32() < reached) {
            options.Set("max_level", Unsigned(reached));
        }
        // For example, a next level with id 5 and max_level 3 set max_level to 5 and last_level to
        // 4.
        options.Set("last_level", Unsigned(reached - 1));
    }
    // Saved in every case, so the banked tokens outlive a quit.
    users->MarkChanged();
}

}  // namespace lumo
