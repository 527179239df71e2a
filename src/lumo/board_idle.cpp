/*
 * Plays the board's idle animations, driven by UpdateIdleAnimations on each tick. One part plays
 * "random" on a ball at most once per random_animations_period. The other is a lightwave that
 * sweeps diagonals after the player has stopped clicking for lightwave_threshold. The lightwave
 * keeps its state in lightwave_running, lightwave_diagonal and its timestamps between calls, and
 * Lightwave plays one diagonal per step. Highlighted balls are skipped throughout.
 */
#include "lumo/board.h"
#include "math/random.h"

namespace lumo {

namespace {

// Tries at finding a ball for a random animation; a crowded or highlighted
// board simply stays still this time.
constexpr int kRandomAnimationDraws = 11;

void PlayIdleState(const core::ptr<Ball>& ball, const char* state) {
    if (ball && !ball->highlighted) {
        ball->PlayAnimation(state);
    }
}

}  // namespace

void Board::Lightwave() {
    const auto d = static_cast<int32_t>(lightwave_diagonal);
    // The wave plays nothing once the diagonal reaches either side of the grid, though it keeps
    // running until it reaches the width.
    if (lightwave_diagonal >= static_cast<uint32_t>(balls.width) ||
        lightwave_diagonal >= static_cast<uint32_t>(balls.height)) {
        return;
    }
    // Walks from (d, d) up and to the right, then down and to the left. For d = 1 on a 3×3 grid
    // that is (1,1), (2,0), then (1,1), (0,2).
    for (int32_t x = d, y = d; x < balls.width && y >= 0; ++x, --y) {
        PlayIdleState(balls.At(x, y), "lightwave");
    }
    for (int32_t x = d, y = d; x >= 0 && y < balls.height; --x, ++y) {
        PlayIdleState(balls.At(x, y), "lightwave");
    }
}

void Board::PlayRandomAnimation() {
    // A board without cells has no place to draw.
    if (balls.width == 0 || balls.height == 0) {
        return;
    }
    math::Random* random = math::Random::Instance();
    // Each draw that lands on a missing cell, an empty cell or a highlighted ball is used up.
    // After eleven misses nothing plays.
    for (int draw = 0; draw < kRandomAnimationDraws; ++draw) {
        const int32_t x = random->Int(0, balls.width - 1);
        const int32_t y = random->Int(0, balls.height - 1);
        const core::ptr<Ball>& ball = balls.At(x, y);
        if (cells.At(x, y).exists && ball && !ball->highlighted) {
            ball->PlayAnimation("random");
            return;
        }
    }
}

void Board::UpdateIdleAnimations(uint32_t now) {
    // A period of 0 turns random animations off. The unsigned subtraction measures elapsed time
    // even when now has wrapped past last_random_animation.
    if (random_animations_period != 0 && now - last_random_animation > random_animations_period) {
        last_random_animation = now;
        PlayRandomAnimation();
    }
    // A step time of 0 turns the lightwave off. A new wave needs both enough time since the last
    // click and a full period since the last start.
    if (lightwave_step_time != 0 && !lightwave_running &&
        now - last_click_time >= lightwave_threshold &&
        now - last_lightwave_start > lightwave_period) {
        last_lightwave_start = now;
        lightwave_running = true;
        lightwave_diagonal = 0;
        last_lightwave_step = now;
        Lightwave();
    } else if (lightwave_running && now - last_lightwave_step >= lightwave_step_time) {
        ++lightwave_diagonal;
        Lightwave();
        last_lightwave_step = now;
        if (lightwave_diagonal >= static_cast<uint32_t>(balls.width)) {
            lightwave_running = false;
        }
    }
}

}  // namespace lumo
