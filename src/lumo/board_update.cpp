/*
 * Advances the board by one frame. Update turns the clock into play time and the time bar, pays
 * out the bonus after a finished level, and then runs one of three movement modes: the reshuffle
 * glide, a discrete fall step, or sliding between steps. The fall step resolves moves, rays and
 * waves, clears expired balls and refills, then zeroes every offset so sliding starts again from
 * the new grid positions. Sliding and the reshuffle both scale each ball's distance to its target
 * by the per-cell offsets that SetFallProgress sets. CheckComplete ends a level whose plates are
 * all cleared and prepares the bonus that BonusCountStep pays over later frames.
 */
#include "config/config.h"
#include "core/clock.h"
#include "core/text_convert.h"
#include "effects/effect.h"
#include "effects/effect_layer.h"
#include "lumo/board.h"
#include "lumo/board_resources.h"
#include "lumo/powerup_set.h"

namespace lumo {

void Board::Update() {
    const uint32_t now = core::Clock::Instance()->Now();
    effects.Update();
    if (!paused) {
        if (!detached) {
            PowerupSet::Instance()->Update(now);
        }
        if (!finished) {
            const uint32_t elapsed = now - start_time;
            // Play time is the time since the start minus the paused total, held at 0 instead of
            // wrapping when the paused total is the larger.
            game_time = elapsed > paused_total ? elapsed - paused_total : 0;
            Publish("game_time", core::Value(static_cast<unsigned int>(game_time)));
            // The bar falls from 1 to 0 over the limit: with time_limit 60000 and game_time 15000
            // it reads 0.75, and a level without a limit shows 0.
            const double progress = time_limit == 0 ? 0.0
                                                    : 1.0 - static_cast<double>(game_time) /
                                                                static_cast<double>(time_limit);
            Publish("game_time_progress", core::Value(static_cast<float>(progress)));
        } else {
            // Once the level is over, the bar shows the bonus count instead of the time.
            BonusCountStep(now);
        }
    }
    // A reshuffle holds back fall steps until its glide has ended.
    if (reshuffling) {
        ReshuffleFrame(now);
    } else if (now - last_step_time > step_period) {
        FallStepFrame(now);
    } else {
        SlideBalls(now);
    }
    UpdateIdleAnimations(now);
    time_left = time_limit - game_time;
    // Only a time strictly past the limit ends the level. After finishing, game_time no longer
    // advances, so a level won before the limit is not turned into a loss here.
    if (game_time > time_limit) {
        finished = true;
        won = false;
    }
}

void Board::SetFallProgress(float progress) {
    fall_progress = progress;
    fall_offset_x = cell_width * progress;
    fall_offset_y = cell_height * progress;
}

// The board's cell size counts, as the level view sets it: a ball's own
// cell size is whatever its factory was given.
void Board::SlideTowardsTarget(Ball& ball) const {
    // A ball two columns away from its target, with fall_offset_x at 10, is drawn 20 pixels along.
    ball.offset_x = static_cast<float>(ball.target_x - ball.x) * fall_offset_x;
    ball.offset_y = static_cast<float>(ball.target_y - ball.y) * fall_offset_y;
}

void Board::ReshuffleFrame(uint32_t now) {
    const uint32_t elapsed = now - reshuffle_start;
    // Until the duration has passed the balls only glide. The first frame that reaches it writes
    // each ball into its target cell, and only those target cells are written.
    if (elapsed < reshuffle_duration) {
        SetFallProgress(static_cast<float>(elapsed) / static_cast<float>(reshuffle_duration));
        for (const core::ptr<Ball>& ball : reshuffle_balls) {
            SlideTowardsTarget(*ball);
        }
        return;
    }
    for (const core::ptr<Ball>& ball : reshuffle_balls) {
        ball->MoveTo(ball->target_x, ball->target_y);
        balls.At(ball->target_x, ball->target_y) = ball;
    }
    reshuffling = false;
    reshuffle_balls.clear();
}

void Board::FallStepFrame(uint32_t now) {
    landed.Fill(false);
    landed_count = 0;
    // Set before the step's work so the next slide measures its progress from this step.
    last_step_time = now;
    CompleteMoves();
    UpdateRays();
    UpdateWaves();
    // While a ray or a wave runs nothing falls, enters or expires.
    if (rays.empty() && waves.empty()) {
        for (int32_t x = 0; x < balls.width; ++x) {
            for (int32_t y = 0; y < balls.height; ++y) {
                core::ptr<Ball>& ball = balls.At(x, y);
                // Expiry is checked against the same now as the step, and only while no ray or
                // wave is running.
                if (ball && !ball->IsAlive(now)) {
                    ball.reset();
                }
            }
        }
        Refill();
    }
    // With zero offsets the balls are drawn at their grid positions until the next slide frame
    // sets the offsets again.
    fall_offset_x = 0.0f;
    fall_offset_y = 0.0f;
    for (int32_t x = 0; x < balls.width; ++x) {
        for (int32_t y = 0; y < balls.height; ++y) {
            if (const core::ptr<Ball>& ball = balls.At(x, y)) {
                ball->offset_x = 0.0f;
                ball->offset_y = 0.0f;
            }
        }
    }
    if (!finished) {
        UpdateHover();
    }
    if (landed_count != 0) {
        PlayEffectAt(0, 0, "data/effects/ball_drop.xml");
    }
}

void Board::SlideBalls(uint32_t now) {
    // A step_period of 0 counts as a completed slide. Otherwise, 50 ms into a 200 ms period gives
    // 0.25.
    SetFallProgress(step_period == 0 ? 1.0f
                                     : static_cast<float>(now - last_step_time) /
                                           static_cast<float>(step_period));
    // falling stays true while any ball still has a target row different from its own.
    falling = false;
    for (int32_t x = 0; x < balls.width; ++x) {
        for (int32_t y = 0; y < balls.height; ++y) {
            const core::ptr<Ball>& ball = balls.At(x, y);
            if (!ball) {
                continue;
            }
            SlideTowardsTarget(*ball);
            if (ball->target_y != ball->y) {
                falling = true;
            }
        }
    }
}

void Board::BonusCountStep(uint32_t now) {
    // Without a length or a number of steps there is nothing to animate: the
    // bonus is paid at once.
    if (bonus_animation_length == 0 || bonus_animation_emissions_count == 0 || time_limit == 0) {
        score += bonus_left;
        bonus_left = 0;
        Publish("game_time_progress", core::Value(0.0f));
        return;
    }
    const long double elapsed = static_cast<long double>(now - bonus_start_time);
    const long double length = bonus_animation_length;
    const long double played = game_time;
    const long double limit = time_limit;
    // The time left wraps past the limit: a level lost by time counts a huge
    // remainder, which keeps the bar below 0 however long the loss stands.
    const long double left = static_cast<uint32_t>(time_limit - game_time);
    // The bar slides from the time that was left to 0 over the animation. With limit 60000 and
    // game_time 45000, half way through the animation gives 1 - 52500/60000 = 0.125.
    float progress = static_cast<float>(1.0L - (played + left * elapsed / length) / limit);
    // A win on the limit's last millisecond leaves nothing to shrink: the bar
    // stands at 0 from the start, and the count still ends with its length.
    if (progress < 0.0f || elapsed > length) {
        progress = 0.0f;
    } else if (now - last_bonus_emission >
               bonus_animation_length / bonus_animation_emissions_count) {
        const uint32_t amount = bonus_left / bonus_animation_emissions_count;
        const core::ptr<effects::Effect> bonus =
            BoardResources::Get().Effect("data/effects/bonus_score.xml");
        if (bonus && !quiet) {
            core::ptr<effects::Effect> copy(bonus->CloneWithText(core::IntToString(amount)));
            // The effect rises with the bar: y is 545 at progress 0 and 55 at progress 1.
            copy->SetPosition(math::Vector2(730.0f, 545.0f - 490.0f * progress));
            effects::EffectLayer::Instance()->Add(copy);
        }
        last_bonus_emission = now;
        score += amount;
    }
    Publish("game_time_progress", core::Value(progress));
}

void Board::CheckComplete() {
    // A level that is over, won or lost, stays as it ended.
    if (finished) {
        return;
    }
    if (AllPlatesCleared()) {
        finished = true;
        won = true;
        bonus_start_time = core::Clock::Instance()->Now();
        plate_highlights = false;
        plate_highlight_mode = false;
        // The bonus is the share of the limit still left, scaled to 10000: 15000 ms left of 60000
        // gives 2500. It is computed in 64 bits so that left * 10000 does not overflow.
        const uint64_t left = time_limit > game_time ? time_limit - game_time : 0;
        bonus_left = time_limit == 0 ? 0 : static_cast<uint32_t>(left * 10000 / time_limit);
        last_bonus_emission = 0;
        return;
    }
    uint32_t plated = 0;
    for (int32_t y = 0; y < cells.height; ++y) {
        for (int32_t x = 0; x < cells.width; ++x) {
            const BoardCell& cell = cells.At(x, y);
            if (cell.exists && cell.plates > 0) {
                ++plated;
            }
        }
    }
    const core::Config* config = core::Config::Instance();
    // Plates are highlighted below the first threshold, and the argument is true when the count is
    // also below the second threshold.
    if (plated < config->Get("highlight_threshold").AsUInt32()) {
        plate_highlights = true;
        HighlightPlates(plated < config->Get("highlight2_threshold").AsUInt32());
    }
}

}  // namespace lumo
