/*
 * Handles the board's gravity in two halves. Refill only chooses moves: FallStep gives a ball a
 * target one row down and reserves that cell in `fall_reserved`. Emitters add balls or pending
 * tokens on every `token_check_period`-th refill; straight falls are then chosen bottom-up until
 * none remain, and one diagonal pass follows. CompleteMoves later moves each ball into its target,
 * first moving any ball that is leaving that cell, and collects tokens that reach the bottom row.
 */
#include "effects/sprite.h"
#include "lumo/ball_kinds.h"
#include "lumo/board.h"
#include "lumo/board_resources.h"
#include "math/random.h"

namespace lumo {

namespace {

// Values without a sprite give null, and NewEmitterBall then drops that token.
const char* TokenSpriteFile(int32_t value) {
    switch (value) {
        case 1:
            return "data/sprites/token.xml";
        case 5:
            return "data/sprites/token5.xml";
        case 10:
            return "data/sprites/token10.xml";
        default:
            return nullptr;
    }
}

// How far the plates must be cleared before the pending tokens come out:
// none while most plates remain, all of them near the end.
float TokenPace(uint32_t plates_left, uint32_t plates_total) {
    // The caller keeps `plates_total` above zero. With 50 of 100 plates left, the pace is (0.5 −
    // 0.1) / 0.7 ≈ 0.57.
    const float left = static_cast<float>(plates_left) / static_cast<float>(plates_total);
    if (left >= 0.8f) {
        return 1.0f;
    }
    if (left <= 0.1f) {
        return 0.0f;
    }
    return (left - 0.1f) / 0.7f;
}

}  // namespace

// The ball at (x, y) must exist. The target must be on the board and not yet reserved in this
// step. A ball there blocks only while its target is its own cell, so a ball can follow one that
// is leaving. Ghosts never fall. Tokens fall only straight down, but may enter a missing cell. A
// sideways move into a column fed from above is refused.
bool Board::FallStep(int32_t x, int32_t y, int32_t dx, int32_t dy) {
    const int32_t tx = x + dx;
    const int32_t ty = y + dy;
    if (!balls.Contains(tx, ty) || fall_reserved.At(tx, ty)) {
        return false;
    }
    const core::ptr<Ball>& below = balls.At(tx, ty);
    if (below && below->target_x == tx && below->target_y == ty) {
        return false;
    }
    Ball& ball = *balls.At(x, y);
    if (ball.kind == kGhostKind) {
        return false;
    }
    if (ball.kind == kTokenKind) {
        if (dx != 0 || dy != 1) {
            return false;
        }
    } else if (!cells.At(tx, ty).exists) {
        return false;
    }
    if (dx != 0 && IsFedFromAbove(tx, ty)) {
        return false;
    }
    ball.target_x = tx;
    ball.target_y = ty;
    fall_reserved.At(tx, ty) = true;
    // A ball that landed in the last move and now falls again no longer counts as landed.
    if (landed.At(x, y)) {
        --landed_count;
    }
    return true;
}

// Walking upward, the first emitter, missing cell or ball decides: an emitter feeds the column, a
// missing cell cuts it off, and a ball feeds it unless locked.
bool Board::IsFedFromAbove(int32_t x, int32_t y) const {
    // A column with nothing above but empty cells up to the top edge has no
    // source of balls: it is not fed.
    for (int32_t row = y - 1; row >= 0; --row) {
        const BoardCell& cell = cells.At(x, row);
        if (cell.emitter) {
            return true;
        }
        if (!cell.exists) {
            return false;
        }
        if (const core::ptr<Ball>& ball = balls.At(x, row)) {
            return !ball->locked;
        }
    }
    return false;
}

void Board::Refill() {
    // Reservations left from the previous step would block every cell they held.
    fall_reserved.Fill(false);
    ++refill_counter;
    // With a period of 2, emitters run on every second refill. ForceTokenCheck sets the counter to
    // the period, so the next refill runs them.
    if (refill_counter >= token_check_period) {
        refill_counter = 0;
        EmitterPhase();
    }
    StraightPasses();
    DiagonalPass();
}

core::ptr<Ball> Board::NewEmitterBall(float token_pace) {
    // A token comes out while the share of tokens still pending exceeds the pace: with 3 of 4
    // pending and a pace of 0.57, 0.75 exceeds it. A pace of 1 or more holds every token back.
    if (!pending_tokens.empty() && tokens_total != 0 &&
        static_cast<double>(pending_tokens.size()) / static_cast<double>(tokens_total) >
            token_pace) {
        const int32_t value = pending_tokens.front();
        pending_tokens.pop_front();
        if (const char* file = TokenSpriteFile(value)) {
            core::ptr<game::Sprite> sprite(new game::Sprite(file));
            return core::ptr<Ball>(
                new Token(sprite, math::Vector2(cell_width, cell_height), value));
        }
        // A value no token can have is dropped; the emitter takes a ball instead.
    }
    return factory.CreateRandom();
}

void Board::EmitterPhase() {
    // Without counted plates there is no pace, and no token ever enters.
    const float token_pace = plates_total == 0 ? 2.0f : TokenPace(plates_left, plates_total);
    for (int32_t x = 0; x < cells.width; ++x) {
        for (int32_t y = 0; y < cells.height; ++y) {
            if (!cells.At(x, y).emitter || balls.At(x, y)) {
                continue;
            }
            core::ptr<Ball> ball = NewEmitterBall(token_pace);
            if (!ball) {
                continue;
            }
            // The new ball stays only if it can start falling at once; otherwise its cell is
            // emptied again and a token's value goes back to the end of the queue.
            SetBallAt(x, y, ball);
            if (FallStep(x, y, 0, 1)) {
                if (ball->kind > kLastColourKind) {
                    appeared_balls.push_back(ball);
                }
                continue;
            }
            if (const Token* token = dynamic_cast<const Token*>(ball.get())) {
                pending_tokens.push_back(token->value);
            }
            balls.At(x, y).reset();
        }
    }
}

void Board::StraightPasses() {
    bool started = true;
    while (started) {
        started = false;
        // Bottom-up order gives the ball below its target first, so the ball above may then follow
        // it into its cell.
        for (int32_t y = balls.height - 1; y >= 0; --y) {
            for (int32_t x = 0; x < balls.width; ++x) {
                const core::ptr<Ball>& ball = balls.At(x, y);
                if (ball && !ball->locked && ball->IsAtRest() && FallStep(x, y, 0, 1)) {
                    started = true;
                }
            }
        }
    }
}

void Board::DiagonalPass() {
    math::Random* random = math::Random::Instance();
    for (int32_t y = balls.height - 1; y >= 0; --y) {
        for (int32_t x = 0; x < balls.width; ++x) {
            const core::ptr<Ball>& ball = balls.At(x, y);
            // The straight step is tried again first, so a ball slides sideways only when it
            // cannot fall straight down.
            if (!ball || ball->locked || !ball->IsAtRest() || FallStep(x, y, 0, 1)) {
                continue;
            }
            // The side tried first is random; the other side is tried only if the first fails.
            const int32_t first = random->Int(0, 1) == 1 ? 1 : -1;
            if (!FallStep(x, y, first, 1)) {
                FallStep(x, y, -first, 1);
            }
        }
    }
}

// FallStep admits a target holding only a ball that is leaving it, so that ball is moved on first
// and the slot is free before it is overwritten. The local handle keeps the ball alive once its
// old slot is reset.
void Board::CompleteMove(int32_t x, int32_t y) {
    core::ptr<Ball> ball = balls.At(x, y);
    if (!ball || ball->IsAtRest()) {
        return;
    }
    const int32_t tx = ball->target_x;
    const int32_t ty = ball->target_y;
    if (balls.At(tx, ty)) {
        CompleteMove(tx, ty);
    }
    balls.At(tx, ty) = ball;
    ball->MoveTo(tx, ty);
    ball->SetBoard(*this);
    balls.At(x, y).reset();
    landed.At(tx, ty) = true;
    ++landed_count;
    const Token* token = dynamic_cast<const Token*>(ball.get());
    // A token is collected on reaching the bottom row and leaves the board.
    if (ty == balls.height - 1 && token != nullptr) {
        CollectToken(tx, ty, token->value);
        balls.At(tx, ty).reset();
    }
}

void Board::CollectToken(int32_t x, int32_t y, int32_t value) {
    if (const std::string file = NumberedEffectFile(NumberedEffect::kToken, value); !file.empty()) {
        PlayEffectAt(x, y, file);
    }
    collected_token_value += static_cast<uint32_t>(value);
}

void Board::CompleteMoves() {
    // Works column by column from the top; the recursion in CompleteMove orders chains of moves
    // within a column.
    for (int32_t x = 0; x < balls.width; ++x) {
        for (int32_t y = 0; y < balls.height; ++y) {
            CompleteMove(x, y);
        }
    }
}

// The target is set to the cell itself, which FallStep reads as a ball staying put.
void Board::SetBallAt(int32_t x, int32_t y, const core::ptr<Ball>& ball) {
    ball->MoveTo(x, y);
    ball->target_x = x;
    ball->target_y = y;
    balls.At(x, y) = ball;
}

void Board::PlaceBall(int32_t x, int32_t y, const core::ptr<Ball>& ball) {
    // A missing ball or a missing cell places nothing.
    if (!ball || !cells.At(x, y).exists) {
        return;
    }
    SetBallAt(x, y, ball);
    if (ball->kind == kMakeBadBallKind) {
        PlayEffectAt(x, y, "data/effects/makebadball.xml");
    }
}

void Board::PlaceBallFromLetter(int32_t x, int32_t y, char letter) {
    PlaceBall(x, y, factory.CreateFromLetter(letter));
}

// Fills every free cell below the top row at once, each new ball starting
// to fall where it can; the play itself fills the board through emitters.
void Board::GenerateBalls() {
    for (int32_t y = balls.height - 1; y >= 1; --y) {
        for (int32_t x = 0; x < balls.width; ++x) {
            // Cells reserved as targets of falling balls are left free for those balls.
            if (!cells.At(x, y).exists || fall_reserved.At(x, y) || balls.At(x, y)) {
                continue;
            }
            core::ptr<Ball> ball = factory.CreateRandom();
            if (!ball) {
                continue;
            }
            if (ball->kind > kLastColourKind) {
                appeared_balls.push_back(ball);
            }
            SetBallAt(x, y, ball);
            FallStep(x, y, 0, 1);
        }
    }
}

}  // namespace lumo
