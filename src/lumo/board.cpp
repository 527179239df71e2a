/*
 * Keeps a board's shared state: the ball grid and cell grids of the same size, the pause clock,
 * and the plate counts. Construction reads game settings, loads resources and then registers the
 * board with board_functors, and destruction unregisters it. Detach keeps the board alive but
 * quiet, and stops it from publishing to the context or touching the shared powerup set. Pause and
 * Resume keep a running total of paused time and hide or show ball effects. Each cell counts
 * plates up to 3, and the ratio and count helpers read those counts.
 */
#include "lumo/board.h"

#include "core/clock.h"
#include "core/context.h"
#include "core/log.h"
#include "lumo/board_functors.h"
#include "lumo/game_setting.h"
#include "lumo/level.h"
#include "lumo/powerup_set.h"

namespace lumo {

namespace {

uint32_t Now() {
    return core::Clock::Instance()->Now();
}

}  // namespace

Board::Board(uint32_t board_width, uint32_t board_height)
    : balls(static_cast<int32_t>(board_width), static_cast<int32_t>(board_height)),
      cells(balls.width, balls.height),
      refill_reserved(balls.width, balls.height),
      fall_reserved(balls.width, balls.height),
      marks(balls.width, balls.height),
      landed(balls.width, balls.height) {
    core::Log::Instance()->Write("Board CREATE");
    fall_delay = GameSetting("fall_delay");
    lightwave_threshold = GameSetting("lightwave_threshold");
    wow1 = GameSetting("wow1");
    wow2 = GameSetting("wow2");
    wow3 = GameSetting("wow3");
    LoadResources();
    // Last, so a board whose construction failed is never reached by name.
    board_functors::Join(*this);
}

Board::~Board() {
    core::Log::Instance()->Write("Board DELETE");
    board_functors::Leave(*this);
}

void Board::Detach() {
    // Detaching only sets flags; the board stays registered with board_functors until it is
    // destroyed.
    quiet = true;
    detached = true;
    board_functors::Refresh();
}

void Board::Publish(const char* key, const core::Value& value) const {
    if (!detached) {
        core::Context::Instance()->Set(key, value);
    }
}

void Board::Pause() {
    // A second Pause is ignored, so the first pause_start is kept.
    if (paused) {
        return;
    }
    paused = true;
    pause_start = Now();
    if (!detached) {
        PowerupSet::Instance()->PauseAll(pause_start);
    }
    for (int32_t x = 0; x < balls.width; ++x) {
        for (int32_t y = 0; y < balls.height; ++y) {
            if (const core::ptr<Ball>& ball = balls.At(x, y)) {
                ball->HideEffects(true);
            }
        }
    }
}

void Board::Resume() {
    if (!paused) {
        return;
    }
    const uint32_t now = Now();
    paused = false;
    // Pausing from 2000 to 2750 adds 750 to the total.
    paused_total += now - pause_start;
    if (!detached) {
        PowerupSet* powerups = PowerupSet::Instance();
        powerups->Reload();
        powerups->ResumeAll(now);
    }
    // A won board keeps its balls quiet for the rest of the bonus count.
    if (won) {
        return;
    }
    for (int32_t x = 0; x < balls.width; ++x) {
        for (int32_t y = 0; y < balls.height; ++y) {
            if (const core::ptr<Ball>& ball = balls.At(x, y)) {
                ball->HideEffects(false);
            }
        }
    }
}

void Board::ClearPlates() {
    for (int32_t x = 0; x < cells.width; ++x) {
        for (int32_t y = 0; y < cells.height; ++y) {
            BoardCell& cell = cells.At(x, y);
            if (cell.exists) {
                cell.plates = 0;
            }
        }
    }
    // Clearing the plates also counts every token as collected.
    collected_token_value = tokens_total;
}

float Board::GetPlateRatio() const {
    uint32_t counted = 0;
    uint32_t plated = 0;
    for (int32_t y = 0; y < cells.height; ++y) {
        for (int32_t x = 0; x < cells.width; ++x) {
            const BoardCell& cell = cells.At(x, y);
            // Missing cells and emitter cells are left out of both counts. With 20 counted cells
            // of which 5 have plates, the ratio is 0.25.
            if (cell.exists && !cell.emitter) {
                ++counted;
                if (cell.plates > 0) {
                    ++plated;
                }
            }
        }
    }
    // A board without counted cells has nothing left to clear.
    return counted == 0 ? 0.0f : static_cast<float>(plated) / static_cast<float>(counted);
}

uint32_t Board::CountPlates() const {
    uint32_t plates = 0;
    for (int32_t y = 0; y < cells.height; ++y) {
        for (int32_t x = 0; x < cells.width; ++x) {
            const BoardCell& cell = cells.At(x, y);
            // Unlike the ratio, this count includes the plates on emitter cells.
            plates += cell.exists ? static_cast<uint32_t>(cell.plates) : 0;
        }
    }
    return plates;
}

bool Board::AllPlatesCleared() const {
    return CountPlates() == 0;
}

core::ptr<Ball> Board::PopAppearedBall() {
    if (appeared_balls.empty()) {
        return core::ptr<Ball>();
    }
    // Balls come out in the order they were queued.
    core::ptr<Ball> ball = appeared_balls.front();
    appeared_balls.pop_front();
    return ball;
}

void Board::RaisePlate(int32_t x, int32_t y) {
    // Callers pass a cell on the board, as the replater checks with Contains for its neighbours.
    BoardCell& cell = cells.At(x, y);
    // Plates stop at 3, but the effect plays even when the cell is already full.
    if (cell.plates < 3) {
        ++cell.plates;
    }
    PlayEffectAt(x, y, "data/effects/restore_plate.xml");
}

}  // namespace lumo
