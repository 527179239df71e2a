#pragma once

#include <cstdint>
#include <string>

#include "lumo/ball.h"

namespace lumo {

// Every ball that is not a plain colour: it never joins a group.
class SpecialBall : public Ball {
public:
    using Ball::Ball;
    bool Matches(const core::ptr<Ball>&) const override { return false; }
};

class BadBall : public SpecialBall {
public:
    using SpecialBall::SpecialBall;
    std::string GetName() const override { return "badball"; }
};

class RemoveRow : public SpecialBall {
public:
    using SpecialBall::SpecialBall;
    std::string GetName() const override { return "remove_row"; }
    void Activate(Board& board) override;
};

class RemoveCol : public SpecialBall {
public:
    using SpecialBall::SpecialBall;
    std::string GetName() const override { return "remove_col"; }
    void Activate(Board& board) override;
};

class RemoveCross : public SpecialBall {
public:
    using SpecialBall::SpecialBall;
    std::string GetName() const override { return "remove_cross"; }
    void Activate(Board& board) override;
};

class RemoveBlock : public SpecialBall {
public:
    using SpecialBall::SpecialBall;
    std::string GetName() const override { return "remove_block"; }
    // Clicked, it starts a new chain of block removals; taken off by another
    // removal, it continues the chain.
    void Activate(Board& board) override;
    void OnRemove(Board& board) override;
};

// Carries its colour 1-8 in `kind` and shows it through coloured states.
class RemoveColor : public SpecialBall {
public:
    RemoveColor(const core::ptr<game::Sprite>& ball_sprite, const math::Vector2& cell_size,
                int32_t colour);
    std::string GetName() const override { return "remove_color"; }
    void SetHighlighted(bool highlight) override;
    void Activate(Board& board) override;
};

class RemoveDiagonalLeft : public SpecialBall {
public:
    using SpecialBall::SpecialBall;
    std::string GetName() const override { return "remove_diag"; }
    void Activate(Board& board) override;
};

class RemoveDiagonalRight : public SpecialBall {
public:
    using SpecialBall::SpecialBall;
    std::string GetName() const override { return "remove_diag"; }
    void Activate(Board& board) override;
};

class RemoveDiagonalCross : public SpecialBall {
public:
    using SpecialBall::SpecialBall;
    std::string GetName() const override { return "remove_diag_cross"; }
    void Activate(Board& board) override;
};

class AddTime : public SpecialBall {
public:
    using SpecialBall::SpecialBall;
    std::string GetName() const override { return "addtime"; }
    void Activate(Board& board) override;
};

// Raises plates every period, alternately under itself and around it.
class ReplaterBall : public SpecialBall {
public:
    ReplaterBall(const core::ptr<game::Sprite>& ball_sprite, const math::Vector2& cell_size,
                 int32_t ball_kind);
    std::string GetName() const override { return "replater"; }
    void SetBoard(Board& target) override { board = &target; }
    void Update(uint32_t now) override;

    Board* board = nullptr;
    uint32_t last_action_time = 0;
    uint32_t action_period;
    bool neighbours_next = false;
};

// Raises its own plate every period and turns a random neighbour into
// another spreader.
class MakeBadBall : public SpecialBall {
public:
    MakeBadBall(const core::ptr<game::Sprite>& ball_sprite, const math::Vector2& cell_size,
                int32_t ball_kind);
    std::string GetName() const override { return "makebadballs"; }
    void SetBoard(Board& target) override;
    void Update(uint32_t now) override;

    Board* board = nullptr;
    uint32_t last_action_time = 0;
    uint32_t action_period;
};

class Token : public SpecialBall {
public:
    Token(const core::ptr<game::Sprite>& ball_sprite, const math::Vector2& cell_size,
          int32_t token_value)
        : SpecialBall(ball_sprite, cell_size, kTokenKind), value(token_value) {}
    std::string GetName() const override { return "token"; }

    int32_t value;
};

// The invisible placeholder a removed ball leaves: it blocks its cell until
// its lifetime has passed.
class Ghost : public SpecialBall {
public:
    Ghost(uint32_t start, uint32_t life, const math::Vector2& cell_size)
        : SpecialBall(core::ptr<game::Sprite>(), cell_size, kGhostKind),
          lifetime(life),
          start_time(start) {}
    void Update(uint32_t) override {}
    void Draw() override {}
    bool IsAlive(uint32_t now) const override { return now - start_time <= lifetime; }

    uint32_t lifetime;
    uint32_t start_time;
};

}  // namespace lumo
