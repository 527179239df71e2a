/*
 * Handles the click actions that depend on the clicked ball's kind. RemoveColor queues a
 * RemovalWave from the clicked cell over every ball of that kind. Recolor swaps the balls of a
 * square for new ones of the clicked colour. Reshuffle gives the balls of a square new cells
 * sorted by colour and starts the `reshuffling` move. Each one only marks cells while
 * `simulating`, and otherwise acts and sets `acted`.
 */
#include <set>

#include "core/clock.h"
#include "lumo/ball_kinds.h"
#include "lumo/board.h"
#include "lumo/board_resources.h"
#include "lumo/board_square.h"

// The removals and changes that follow the clicked ball's colour.

namespace lumo {

namespace {

// Kinds that RemoveColor refuses, along with kMakeBadBallKind.
constexpr int32_t kBadBallKind = 11;
constexpr int32_t kReplaterKind = 21;

// A ball the reshuffle moves: an unlocked colour, a colour-removing ball by
// the colour it carries.
bool Shuffles(const core::ptr<Ball>& ball) {
    return ball && !ball->locked && ball->kind <= 9;
}

}  // namespace

void Board::RemoveColor(int32_t x, int32_t y) {
    const core::ptr<Ball> origin = balls.At(x, y);
    // An empty cell returns without touching `acted`.
    if (!origin) {
        return;
    }
    const int32_t colour = origin->kind;
    if (colour == kBadBallKind || colour == kReplaterKind || colour == kMakeBadBallKind) {
        acted = false;
        return;
    }
    // The preview marks every ball of that kind across the whole board.
    if (simulating) {
        for (int32_t cx = 0; cx < balls.width; ++cx) {
            for (int32_t cy = 0; cy < balls.height; ++cy) {
                const core::ptr<Ball>& ball = balls.At(cx, cy);
                if (ball && ball->kind == colour) {
                    SetMark(cx, cy);
                }
            }
        }
        return;
    }
    acted = true;
    PlayEffectAt(x, y, "data/effects/remove_color.xml");
    // Nothing is removed here: the wave holds the targets and takes them as UpdateWaves advances
    // it, sparing the clicked ball.
    RemovalWave wave(x, y, this);
    wave.removes = true;
    wave.spares_origin = true;
    for (int32_t cx = 0; cx < balls.width; ++cx) {
        for (int32_t cy = 0; cy < balls.height; ++cy) {
            const core::ptr<Ball>& ball = balls.At(cx, cy);
            wave.targets->At(cx, cy) = ball && ball->kind == colour;
        }
    }
    waves.push_back(wave);
}

void Board::Recolor(int32_t x, int32_t y, uint32_t size) {
    // The effect, chosen by the square's size, plays before the origin is checked, so it plays
    // even on a click that changes nothing.
    acted = false;
    if (!simulating) {
        if (const std::string effect =
                NumberedEffectFile(NumberedEffect::kRecolour, static_cast<int32_t>(size));
            !effect.empty()) {
            PlayEffectAt(x, y, effect);
        }
    }
    const core::ptr<Ball> origin = balls.At(x, y);
    if (!origin || origin->kind > kLastColourKind) {
        return;
    }
    const int32_t colour = origin->kind;
    const SquareOnGrid square(x, y, size, balls.width, balls.height);
    square.ForEachCell([this, colour](int32_t cx, int32_t cy) {
        const core::ptr<Ball>& old_ball = balls.At(cx, cy);
        // Empty cells and tokens are left alone, and a locked ball passes its lock to its
        // replacement.
        if (!old_ball || old_ball->kind == kTokenKind) {
            return;
        }
        if (simulating) {
            SetMark(cx, cy);
            return;
        }
        acted = true;
        const bool locked = old_ball->locked;
        core::ptr<Ball> recoloured = factory.Create(colour);
        PlayEffectAt(cx, cy, "data/effects/recolor_cell.xml");
        recoloured->locked = locked;
        // The old ball goes without a removal: no score, plate or action.
        SetBallAt(cx, cy, recoloured);
    });
}

void Board::Reshuffle(int32_t x, int32_t y, uint32_t half_width) {
    acted = false;
    const core::ptr<Ball>& origin = balls.At(x, y);
    if (!origin || origin->kind > kLastColourKind) {
        return;
    }
    const SquareOnGrid square(x, y, half_width, balls.width, balls.height);
    if (simulating) {
        square.ForEachCell([this](int32_t cx, int32_t cy) {
            if (Shuffles(balls.At(cx, cy))) {
                SetMark(cx, cy);
            }
        });
        return;
    }
    if (const std::string effect =
            NumberedEffectFile(NumberedEffect::kReshuffle, static_cast<int32_t>(half_width));
        !effect.empty()) {
        PlayEffectAt(x, y, effect);
    }
    // The moving balls' cells in reading order, and the colours among them.
    std::vector<std::pair<int32_t, int32_t>> places;
    std::set<int32_t> colours;
    // Reading order: rows from the top, and left to right within each row.
    for (int32_t cy = square.first_y; cy <= square.last_y; ++cy) {
        for (int32_t cx = square.first_x; cx <= square.last_x; ++cx) {
            const core::ptr<Ball>& ball = balls.At(cx, cy);
            if (Shuffles(ball)) {
                places.emplace_back(cx, cy);
                colours.insert(ball->kind);
            }
        }
    }
    reshuffle_balls.clear();
    // Lowest colour first, each colour in reading order, onto the same cells.
    size_t next = 0;
    // A std::set yields colours in ascending order, so each colour's balls take the next run of
    // places. With red(2), blue(1), red(2) in reading order, blue moves to the first cell and the
    // reds to the second and third.
    for (int32_t colour : colours) {
        for (const auto& [cx, cy] : places) {
            const core::ptr<Ball>& ball = balls.At(cx, cy);
            if (ball->kind == colour) {
                ball->target_x = places[next].first;
                ball->target_y = places[next].second;
                ++next;
                reshuffle_balls.push_back(ball);
            }
        }
    }
    acted = true;
    // The balls stay in their slots with their targets set. While `reshuffling` is set, OnClick
    // and SetMousePosition's hover do nothing.
    reshuffling = true;
    reshuffle_start = core::Clock::Instance()->Now();
}

}  // namespace lumo
