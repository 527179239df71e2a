/*
 * Implements the special balls with state of their own: the colour remover, whose sprite states
 * carry its colour, and two timed balls that act on the board once per configured period. Both
 * timed balls get their board through SetBoard, and in Update they ask PeriodDue, which allows an
 * action only after a full period has passed and restarts the period while the board is paused or
 * finished. The replater raises plates. The spreader raises its own plate and can turn a
 * neighbouring colour ball into a new spreader.
 */
#include "lumo/ball_kinds.h"

#include "config/config.h"
#include "core/clock.h"
#include "effects/sprite.h"
#include "lumo/board.h"
#include "math/random.h"

namespace lumo {

namespace {

constexpr uint32_t kDefaultActionPeriod = 5000;

uint32_t ActionPeriod(const char* setting) {
    const uint32_t period = core::Config::Instance()->Get(setting).AsUInt32();
    // A missing or zero setting falls back to 5000 clock units.
    return period == 0 ? kDefaultActionPeriod : period;
}

// Whether a timed ball may act now; a board that is paused or over only
// restarts the period.
bool PeriodDue(const Board& board, uint32_t now, uint32_t& last_action_time, uint32_t period) {
    // With a last action at 1000 and a period of 5000, the ball is due from 6000 on. A last action
    // time set in the future, as a new spreader gets, keeps this false.
    if (now <= last_action_time || now - last_action_time < period) {
        return false;
    }
    if (board.paused || board.finished) {
        last_action_time = now;
        return false;
    }
    return true;
}

}  // namespace

RemoveColor::RemoveColor(const core::ptr<game::Sprite>& ball_sprite, const math::Vector2& cell_size,
                         int32_t colour)
    : SpecialBall(ball_sprite, cell_size, colour) {
    // Colour 3, for example, starts in the state default_3.
    PlayAnimation("default_" + std::to_string(kind));
}

void RemoveColor::SetHighlighted(bool highlight) {
    if (highlight == highlighted) {
        return;
    }
    PlayAnimation((highlight ? "over_" : "default_") + std::to_string(kind));
    highlighted = highlight;
}

ReplaterBall::ReplaterBall(const core::ptr<game::Sprite>& ball_sprite,
                           const math::Vector2& cell_size, int32_t ball_kind)
    : SpecialBall(ball_sprite, cell_size, ball_kind),
      action_period(ActionPeriod("replater_action_period")) {}

void ReplaterBall::Update(uint32_t now) {
    if (board == nullptr || !PeriodDue(*board, now, last_action_time, action_period)) {
        return;
    }
    // The ball alternates: one period its own plate, the next period each of up to eight
    // neighbours that lie on the board, and so on.
    if (!neighbours_next) {
        board->RaisePlate(x, y);
    } else {
        for (int32_t dx = -1; dx <= 1; ++dx) {
            for (int32_t dy = -1; dy <= 1; ++dy) {
                if ((dx != 0 || dy != 0) && board->cells.Contains(x + dx, y + dy)) {
                    board->RaisePlate(x + dx, y + dy);
                }
            }
        }
    }
    neighbours_next = !neighbours_next;
    last_action_time = now;
}

MakeBadBall::MakeBadBall(const core::ptr<game::Sprite>& ball_sprite, const math::Vector2& cell_size,
                         int32_t ball_kind)
    : SpecialBall(ball_sprite, cell_size, ball_kind),
      action_period(ActionPeriod("makebadball_action_period")) {}

void MakeBadBall::SetBoard(Board& target) {
    board = &target;
    // Starting the period at placement keeps a newly placed spreader from acting on its first
    // update.
    last_action_time = core::Clock::Instance()->Now();
}

void MakeBadBall::Update(uint32_t now) {
    if (board == nullptr || !PeriodDue(*board, now, last_action_time, action_period)) {
        return;
    }
    board->RaisePlate(x, y);
    math::Random* random = math::Random::Instance();
    // Each axis runs from one below to one above inclusive, so there are nine candidates. The own
    // cell and cells off the board convert nothing this period.
    const int32_t nx = random->Int(x - 1, x + 1);
    const int32_t ny = random->Int(y - 1, y + 1);
    const bool own_cell = nx == x && ny == y;
    if (!own_cell && board->balls.Contains(nx, ny)) {
        const core::ptr<Ball>& victim = board->balls.At(nx, ny);
        // Only kinds up to 9 are converted, so special balls, tokens and ghosts are left alone.
        if (victim && victim->kind <= 9) {
            core::ptr<game::Sprite> copy;
            if (sprite) {
                copy = sprite->Clone();
            }
            auto* spreader = new MakeBadBall(copy, math::Vector2(cell_width, cell_height), kind);
            core::ptr<Ball> handle(spreader);
            spreader->board = board;
            // Because of this, the child's first action comes two periods after its birth as set
            // here: born at 6000 with a period of 5000, it is first due at 16000.
            spreader->last_action_time = now + action_period;
            board->PlaceBall(nx, ny, handle);
        }
    }
    // The period restarts even when nothing was converted.
    last_action_time = now;
}

}  // namespace lumo
