#pragma once

#include <cstdint>
#include <deque>
#include <list>
#include <string>
#include <vector>

#include "core/ptr.h"
#include "core/value.h"
#include "effects/effect_list.h"
#include "game/board.h"
#include "lumo/ball.h"
#include "lumo/ball_factory.h"
#include "lumo/board_cell.h"
#include "lumo/removal_ray.h"
#include "lumo/removal_wave.h"
#include "math/vector2.h"

namespace effects {
class Effect;
}

namespace lumo {

class Level;

// The board of every play screen and level preview, whatever the window's size.
constexpr uint32_t kBoardColumns = 22;
constexpr uint32_t kBoardRows = 16;

// One match-three level in play: the balls over the cells, the level's
// clock, score, plates and tokens, and what a click or a fall step does.
class Board {
public:
    Board(uint32_t board_width, uint32_t board_height);
    ~Board();
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    // Level loading.
    void SetLevel(const core::ptr<Level>& new_level);
    void Reset();
    void ParseMap(game::Board<BoardCell>& grid, const std::string& map);

    // Frame and win.
    void Update();
    void CheckComplete();

    // Pointer.
    void SetMousePosition(const math::Vector2& point);
    void OnClick(const math::Vector2& point);
    void UpdateHover();
    bool ApplyClick(const math::Vector2& point, bool preview);
    void MarkGroup(uint32_t x, uint32_t y);
    void SetMark(int32_t x, int32_t y);
    void RemoveMarked();
    void RemoveBall(int32_t x, int32_t y, bool skip_on_remove);

    // Falling and refilling.
    bool FallStep(int32_t x, int32_t y, int32_t dx, int32_t dy);
    bool IsFedFromAbove(int32_t x, int32_t y) const;
    void Refill();
    void CompleteMove(int32_t x, int32_t y);
    void CompleteMoves();
    void PlaceBall(int32_t x, int32_t y, const core::ptr<Ball>& ball);
    // The factory's ball of a map letter; nothing for a letter outside the map's table.
    void PlaceBallFromLetter(int32_t x, int32_t y, char letter);
    void GenerateBalls();
    // Puts a ball into a cell as its resting place, whatever stood there.
    void SetBallAt(int32_t x, int32_t y, const core::ptr<Ball>& ball);

    void RaisePlate(int32_t x, int32_t y);

    // Makes this the board of a level preview, before its first level: quiet,
    // it publishes nothing to shared data and leaves the player's power-up
    // set alone (no update, pause, resume, reload or restart), and it hands
    // the power-up functors to another board at once.
    void Detach();

    // Small commands and queries of the play screen.
    void Pause();
    void Resume();
    void ForceTokenCheck() { refill_counter = token_check_period; }
    void ClearPlates();
    float GetPlateRatio() const;
    // The plates on the cells that exist; a plate under a missing cell is
    // never cleared and does not count.
    uint32_t CountPlates() const;
    bool AllPlatesCleared() const;
    core::ptr<Ball> PopAppearedBall();

    // Effects: the templates are loaded once per process and shared.
    static void LoadResources();
    void PlayEffectAt(int32_t x, int32_t y, const core::ptr<effects::Effect>& effect);
    void PlayEffectAt(int32_t x, int32_t y, const core::ptr<effects::Effect>& effect,
                      const std::string& text);
    void PlayEffectAt(int32_t x, int32_t y, const std::string& file);

    // The moving layer over the level view, and the idle animations.
    void Draw(float cw, float ch);
    void HighlightPlates(bool mode);
    void Lightwave();
    void PlayRandomAnimation();

    // Appends this level play's line to the per-user statistics file.
    void WriteStatistics();

    game::Board<core::ptr<Ball>> balls;
    uint32_t time_left = 0;
    uint32_t score = 0;
    uint32_t bonus_left = 0;
    uint32_t last_bonus_emission = 0;
    core::ptr<Level> level;
    uint32_t game_time = 0;
    uint32_t start_time = 0;
    uint32_t bonus_start_time = 0;
    uint32_t time_limit = 0;
    uint32_t pause_start = 0;
    uint32_t paused_total = 0;
    bool paused = false;
    bool finished = false;
    bool won = false;
    bool reshuffling = false;
    uint32_t reshuffle_start = 0;
    uint32_t reshuffle_duration = 500;
    std::vector<core::ptr<Ball>> reshuffle_balls;
    int32_t click_action = 0;
    float cell_width = 0.0f;
    float cell_height = 0.0f;
    float mouse_x = 0.0f;
    float mouse_y = 0.0f;
    game::Board<BoardCell> cells;
    // Kept for the refill's own bookkeeping; the refill needs none today.
    game::Board<bool> refill_reserved;
    game::Board<bool> fall_reserved;
    BallFactory factory;
    uint32_t step_period = 50;
    uint32_t last_step_time = 0;
    uint32_t token_check_period = 2;
    uint32_t refill_counter = 0;
    uint32_t fall_delay = 0;
    uint32_t bonus_animation_length = 0;
    uint32_t bonus_animation_emissions_count = 0;
    game::Board<bool> marks;
    uint32_t marked_count = 0;
    uint32_t marked_locked_count = 0;
    uint32_t min_group = 3;
    float fall_progress = 0.0f;
    // How far a ball moving one cell has come in the current fall step or
    // reshuffle, in pixels; 0 right after a fall step.
    float fall_offset_x = 0.0f;
    float fall_offset_y = 0.0f;
    bool simulating = false;
    uint32_t plates_total = 0;
    uint32_t plates_left = 0;
    uint32_t tokens_total = 0;
    std::deque<int32_t> pending_tokens;
    uint32_t collected_token_value = 0;
    effects::EffectList effects;
    bool plate_highlights = false;
    bool plate_highlight_mode = false;
    uint32_t landed_count = 0;
    game::Board<bool> landed;
    bool acted = false;
    uint32_t random_animations_period = 0;
    uint32_t last_click_time = 0;
    uint32_t last_lightwave_start = 0;
    uint32_t lightwave_period = 0;
    uint32_t lightwave_step_time = 0;
    uint32_t lightwave_threshold = 0;
    std::list<core::ptr<Ball>> appeared_balls;
    bool falling = false;
    uint32_t wow1 = 0;
    uint32_t wow2 = 0;
    uint32_t wow3 = 0;
    core::ptr<Ball> hovered_ball;
    bool quiet = false;
    // Set by Detach.
    bool detached = false;

    // Area removals and special actions: while `simulating` they only mark
    // the cells they would take, otherwise they act and set `acted`.
    void AddTime(int32_t x, int32_t y);
    void RemoveCross(int32_t x, int32_t y);
    void RemoveDiagonalLeft(int32_t x, int32_t y);
    void RemoveDiagonalRight(int32_t x, int32_t y);
    void RemoveDiagonalCross(int32_t x, int32_t y);
    void RemoveBlock(int32_t x, int32_t y, uint32_t half_width, bool new_chain);
    void RemoveRow(int32_t x, int32_t y, uint32_t half_width);
    void RemoveColumn(int32_t x, int32_t y, uint32_t half_width);
    void RemoveColor(int32_t x, int32_t y);
    void Recolor(int32_t x, int32_t y, uint32_t size);
    void Reshuffle(int32_t x, int32_t y, uint32_t half_width);
    // Removal rays and waves, advanced once per fall step in this order.
    void UpdateRays();
    void UpdateWaves();
    // The random power-ups, and the named functors that fire them with the
    // player's power-up level.
    void RemoveRandomBalls(uint32_t count);
    void InsertRandomBombs(uint32_t count);
    void FireRemoveRandomBlocks();
    void FireInsertRandomBombs();

    std::list<RemovalRay> rays;
    std::list<RemovalWave> waves;

    // Plate highlights and idle animations.
    game::Board<core::ptr<game::Sprite>> plate_highlight_sprites{balls.width, balls.height};
    uint32_t last_random_animation = 0;
    bool lightwave_running = false;
    uint32_t lightwave_diagonal = 0;
    uint32_t last_lightwave_step = 0;

    // Set by the first WriteStatistics after a reset.
    bool statistics_written = false;

private:
    // Shared data of the play screen; nothing for a detached board.
    void Publish(const char* key, const core::Value& value) const;

    void UpdateIdleAnimations(uint32_t now);
    void EmitterPhase();
    core::ptr<Ball> NewEmitterBall(float token_pace);
    void StraightPasses();
    void DiagonalPass();
    void FallStepFrame(uint32_t now);
    void SlideBalls(uint32_t now);
    void ReshuffleFrame(uint32_t now);
    void SetFallProgress(float progress);
    void SlideTowardsTarget(Ball& ball) const;
    void BonusCountStep(uint32_t now);
    void LoadLevelTypes();
    void PlacePreplacedBalls(const std::vector<std::string>& layers);
    void LockBalls(const std::vector<std::string>& layers);
    void CollectToken(int32_t x, int32_t y, int32_t value);
    void ClearMarks();
    void ConsumePowerup(const std::string& name);
};

}  // namespace lumo
