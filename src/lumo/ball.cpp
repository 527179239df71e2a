/*
 * Implements the base ball: a cell position, a sprite that draws it, and default behaviour that
 * the special kinds override. Positions are kept in cells and turned into pixels by multiplying by
 * the cell size whenever the sprite is moved, drawn or hit-tested. The highlight and mouse-over
 * flags pick sprite states, with mouse-over shown over highlight. The default board hooks do
 * nothing or repeat the click, and matching compares kinds.
 */
#include "lumo/ball.h"

#include "effects/sprite.h"

namespace lumo {

Ball::Ball(const core::ptr<game::Sprite>& ball_sprite, const math::Vector2& cell_size,
           int32_t ball_kind)
    : kind(ball_kind), sprite(ball_sprite), cell_width(cell_size.x), cell_height(cell_size.y) {}

Ball::~Ball() = default;

Ball* Ball::Clone() const {
    core::ptr<game::Sprite> copy;
    if (sprite) {
        copy = sprite->Clone();
    }
    // Kind and cell size go through the constructor; the position, target, flags, offsets and lock
    // are copied by hand below. The result is always a plain Ball, whatever the type of this ball.
    auto* ball = new Ball(copy, math::Vector2(cell_width, cell_height), kind);
    ball->visible = visible;
    ball->x = x;
    ball->y = y;
    ball->target_x = target_x;
    ball->target_y = target_y;
    ball->highlighted = highlighted;
    ball->mouse_over = mouse_over;
    ball->offset_x = offset_x;
    ball->offset_y = offset_y;
    ball->locked = locked;
    return ball;
}

void Ball::Update(uint32_t now) {
    if (sprite) {
        sprite->UpdateAt(now);
    }
}

void Ball::Draw() {
    if (!visible || !sprite) {
        return;
    }
    // The sprite is drawn after the offset is applied, then placed back at its cell's pixel
    // position. For example, cell (2,3) with 40 by 40 cells lands at (80,120).
    sprite->Offset(offset_x, offset_y);
    sprite->Draw();
    sprite->MoveTo(static_cast<float>(x) * cell_width, static_cast<float>(y) * cell_height);
}

void Ball::SetHighlighted(bool highlight) {
    if (highlight == highlighted) {
        return;
    }
    if (sprite) {
        sprite->SetState(highlight ? "over" : "default");
    }
    highlighted = highlight;
}

void Ball::SetMouseOver(bool over) {
    if (over == mouse_over) {
        return;
    }
    if (sprite) {
        // Leaving the ball falls back to whatever the highlight shows; entering always shows
        // mouse_over.
        sprite->SetState(over ? "mouse_over" : (highlighted ? "over" : "default"));
    }
    mouse_over = over;
}

void Ball::Activate(Board&) {}

void Ball::OnRemove(Board& board) {
    // By default, being removed does the same as being clicked.
    Activate(board);
}

void Ball::SetBoard(Board&) {}

bool Ball::IsAlive(uint32_t) const {
    return true;
}

std::string Ball::GetName() const {
    return "default";
}

bool Ball::Matches(const core::ptr<Ball>& other) const {
    // Only a ball of the same kind matches, and an empty pointer never does.
    return other && other->kind == kind;
}

void Ball::MoveTo(int32_t cell_x, int32_t cell_y) {
    x = cell_x;
    y = cell_y;
    // Placing a ball in a cell makes it visible.
    visible = true;
    if (sprite) {
        sprite->MoveTo(static_cast<float>(x) * cell_width, static_cast<float>(y) * cell_height);
    }
}

void Ball::PlayAnimation(const std::string& state) {
    if (sprite) {
        sprite->SetState(state);
    }
}

void Ball::HideEffects(bool hide) {
    if (sprite) {
        sprite->HideEffects(hide);
    }
}

bool Ball::HitTest(const math::Vector2& point) const {
    // The cell's rectangle in pixels, shifted by the offset, with edges included. With 40 by 40
    // cells, the ball at (1,0) accepts x from 40 to 80, so a point on a shared edge hits both
    // neighbours.
    const float left = static_cast<float>(x) * cell_width + offset_x;
    const float top = static_cast<float>(y) * cell_height + offset_y;
    const float right = static_cast<float>(x + 1) * cell_width + offset_x;
    const float bottom = static_cast<float>(y + 1) * cell_height + offset_y;
    return left <= point.x && point.x <= right && top <= point.y && point.y <= bottom;
}

bool BallsMatch(const core::ptr<Ball>& a, const core::ptr<Ball>& b) {
    // Both sides are asked, so any special ball, whose Matches is false, keeps every plain ball
    // from joining it.
    return a && b && a->Matches(b) && b->Matches(a);
}

}  // namespace lumo
