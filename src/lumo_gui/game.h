#pragma once

#include <cstdint>
#include <string>

#include "core/ptr.h"
#include "gui/clickable_window.h"
#include "lumo/board.h"
#include "lumo/level_view.h"

namespace effects {
class Effect;
}

namespace lumo {

// The play screen's board window (tag "uw_board"): it plays one level of the
// level set, chosen when it is made from the selected player's progress,
// draws it at its own place, hands the mouse to the board, publishes the
// level's figures as shared values every frame and runs the screen's
// handlers at the level's moments. The newest live window answers the
// functors "game_reset", "game_pause", "game_resume" and "game_stop_effect".
class Game : public gui::ClickableWindow {
public:
    explicit Game(const TiXmlElement* element);
    ~Game() override;
    static void Register();

    void Draw() override;
    // One frame of the level (game_update.cpp).
    void Update() override;
    // While the level is over, nothing reaches the board.
    void OnEvent(const gui::InputEvent& event) override;
    void OnMouseDown(const math::Vector2& point) override;
    void OnMouseUp(const math::Vector2& point) override;

    // The bodies of the four functors.
    void Reset();
    void Pause();
    void Resume();
    void StopEffect();

    // The win effect's template, read once per process.
    static void LoadResources();

    Board board;
    LevelView view;
    bool win_sequence = false;
    core::ptr<effects::Effect> win_effect;
    uint32_t level_index = 0;
    uint32_t frame_count = 0;
    uint32_t score_changes = 0;
    uint32_t last_score = 0;
    bool timer_tutorial_shown = false;
    bool powerups_tutorial_shown = false;
    // The end of the level was dealt with: its statistics line written, its
    // handler run, its tokens banked. Reset clears it.
    bool level_over_handled = false;
    // The plates on the board when the level started.
    uint32_t level_plates = 0;

private:
    // The level the selected player goes on with, or the first one.
    core::ptr<Level> ChooseLevel() const;
    void ReplaceBackground(const Level& level) const;
    void OnKeyDown(int32_t key);

    // The steps of Update (game_update.cpp).
    void FireFirstFrameHandlers();
    void PublishProgress();
    void WinSequenceFrame();
    void PlayingFrame();
    void FireAppearedBall();
    void PublishTokens(bool add_collected);
    void LevelOverFrame();
    void BankWin();
    void StartWinEffect();
};

}  // namespace lumo
