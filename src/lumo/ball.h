#pragma once

#include <cstdint>
#include <string>

#include "core/ptr.h"
#include "math/vector2.h"

namespace game {
class Sprite;
}

namespace lumo {

class Board;

// Kinds that the board treats specially.
constexpr int32_t kTokenKind = 1000;
constexpr int32_t kGhostKind = 9999;
constexpr int32_t kMakeBadBallKind = 22;
// Kinds up to this value are colours (a colour-removing ball carries its colour).
constexpr int32_t kLastColourKind = 10;

// Anything that stands in a cell of the board: a plain colour ball here, the
// special balls, tokens and placeholders in ball_kinds.h.
class Ball {
public:
    Ball(const core::ptr<game::Sprite>& ball_sprite, const math::Vector2& cell_size,
         int32_t ball_kind);
    virtual ~Ball();
    Ball(const Ball&) = delete;
    Ball& operator=(const Ball&) = delete;

    // A plain ball with this ball's fields and a deep copy of its sprite.
    virtual Ball* Clone() const;
    virtual void Update(uint32_t now);
    virtual void Draw();
    virtual void SetHighlighted(bool highlight);
    virtual void SetMouseOver(bool over);
    // No kind of ball reserves its cell; no rule asks yet.
    virtual bool QueryReserved() const { return false; }
    // What the ball does to the board when it is clicked.
    virtual void Activate(Board& board);
    // What it does when a removal takes it off the board.
    virtual void OnRemove(Board& board);
    // Told every time the ball comes to rest in a cell of the board.
    virtual void SetBoard(Board& board);
    virtual bool IsAlive(uint32_t now) const;
    virtual std::string GetName() const;
    virtual bool Matches(const core::ptr<Ball>& other) const;

    void MoveTo(int32_t cell_x, int32_t cell_y);
    void MoveTo(const math::Vector2& cell) {
        MoveTo(static_cast<int32_t>(cell.x), static_cast<int32_t>(cell.y));
    }
    void PlayAnimation(const std::string& state);
    void HideEffects(bool hide);
    bool HitTest(const math::Vector2& point) const;
    bool IsAtRest() const { return target_x == x && target_y == y; }

    bool visible = false;
    int32_t x = 0;
    int32_t y = 0;
    int32_t target_x = 0;
    int32_t target_y = 0;
    bool highlighted = false;
    bool mouse_over = false;
    int32_t kind;
    core::ptr<game::Sprite> sprite;
    float cell_width;
    float cell_height;
    float offset_x = 0.0f;
    float offset_y = 0.0f;
    bool locked = false;
};

// Two neighbours join a group only when each accepts the other.
bool BallsMatch(const core::ptr<Ball>& a, const core::ptr<Ball>& b);

}  // namespace lumo
