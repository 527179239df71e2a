#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "lumo/board.h"

namespace contenttest {

// The simulated players' clock step.
constexpr uint32_t kPlayerFrame = 50;
// A board that never settles (a spreader at work) is played all the same
// after this long.
constexpr uint32_t kLongestWait = 3000;

struct PlayResult {
    bool won = false;
    bool stuck = false;  // the board stood still with nothing worth a click
    uint32_t game_time = 0;
    uint32_t time_limit = 0;
    int clicks = 0;
};

// Plays a board the way a quick, single-minded player would: it waits for
// the balls to settle (or a few seconds at most), thinks briefly, then clicks
// whatever takes the most plates; else what lets a plate's ball join a group
// once the columns close up; else it works near the plates, else the largest
// group. A special ball counts by what its action takes, an add-time ball is
// clicked at once, tokens before any click that takes no plate. The clock
// moves in 50 ms frames.
class GreedyPlayer {
public:
    // Plays the board by calls: `tick` sets the clock to a game time, then
    // the player updates the board.
    explicit GreedyPlayer(std::function<void(uint32_t)> tick) : tick_(std::move(tick)) {}
    // Plays a board that a screen drives, as a player does: `frame` sets the
    // clock to a game time and runs one frame of the screen; `click` moves
    // the mouse to the middle of a cell and clicks there.
    GreedyPlayer(std::function<void(uint32_t)> frame,
                 std::function<void(int32_t x, int32_t y)> click)
        : frame_(std::move(frame)), click_(std::move(click)) {}

    // Plays from game time 0 until the level ends, the board is stuck or
    // the player's time is up.
    PlayResult Play(lumo::Board& board);
    // The game time at which the player stops, the level over or not.
    void StopAt(uint32_t game_time) { stop_at_ = game_time; }

private:
    struct Choice {
        int32_t x = -1;
        int32_t y = -1;
        int32_t value = 0;
    };

    Choice Best(lumo::Board& board);
    // What a click on the cell would take, by the board's own hover preview.
    int32_t Value(lumo::Board& board, int32_t x, int32_t y);
    // How many plates the click the board has marked lets a plain ball's
    // group take next: the marked balls gone, every run of cells closed up,
    // what the emitters bring unknown, a column with a locked ball left as it
    // is.
    int32_t PlatesSetUp(const lumo::Board& board);
    void Click(lumo::Board& board, int32_t x, int32_t y) const;
    void Advance(lumo::Board& board, uint32_t t);

    std::function<void(uint32_t)> tick_;
    std::function<void(uint32_t)> frame_;
    std::function<void(int32_t, int32_t)> click_;
    uint32_t now_ = 0;
    uint32_t stop_at_ = UINT32_MAX;
    // Taken by Best from the board as it stands, by cell: the colour a
    // plain, unlocked ball matches by (0 for any other), whether a group of
    // the same click was weighed already.
    std::vector<int32_t> colours_;
    std::vector<bool> weighed_;
    std::vector<bool> locked_columns_;
    // Scratch space of PlatesSetUp.
    std::vector<int32_t> after_;
    std::vector<uint32_t> visited_;
    uint32_t visit_ = 0;
};

// Every cell of the board holds a ball at rest, none of them a removed
// ball's placeholder.
bool IsStill(const lumo::Board& board);

// The simulated players click a board of their own on cells of this size, in
// the middle of a cell.
constexpr float kPlayerCell = 30.0f;
// The middle of a cell at the board's own cell size: a screen's board has
// the cells of its window.
math::Vector2 CellCentre(const lumo::Board& board, int32_t x, int32_t y);
// Points at the middle of the cell and clicks there.
void ClickCell(lumo::Board& board, int32_t x, int32_t y);
// The result with how the board's level ended, or stands.
void TakeOutcome(const lumo::Board& board, PlayResult* result);

}  // namespace contenttest
