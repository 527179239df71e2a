#include "lumo/greedy_player.h"

#include "lumo/ball_kinds.h"

namespace contenttest {

namespace {

constexpr uint32_t kFrame = 50;
// A quick player's pause between two clicks.
constexpr uint32_t kThinkTime = 450;
// A board that never settles (a spreader at work) is played all the same.
constexpr uint32_t kLongestWait = 3000;
constexpr float kCell = 30.0f;

math::Vector2 CellCentre(int32_t x, int32_t y) {
    return math::Vector2((static_cast<float>(x) + 0.5f) * kCell,
                         (static_cast<float>(y) + 0.5f) * kCell);
}

bool AtRest(const lumo::Ball& ball) {
    return ball.target_x == ball.x && ball.target_y == ball.y;
}

}  // namespace

bool IsStill(const lumo::Board& board) {
    for (int32_t x = 0; x < board.balls.width; ++x) {
        for (int32_t y = 0; y < board.balls.height; ++y) {
            const core::ptr<lumo::Ball>& ball = board.balls.At(x, y);
            const lumo::BoardCell& cell = board.cells.At(x, y);
            if (ball ? ball->kind == lumo::kGhostKind || !AtRest(*ball)
                     : cell.exists && !cell.emitter) {
                return false;
            }
        }
    }
    return true;
}

PlayResult GreedyPlayer::Play(lumo::Board& board) {
    PlayResult result;
    board.cell_width = kCell;
    board.cell_height = kCell;
    uint32_t last_click = 0;
    while (!board.finished) {
        const bool still = IsStill(board);
        if (still || now_ - last_click >= kLongestWait) {
            if (now_ - last_click < kThinkTime) {
                Advance(board, last_click + kThinkTime);
                continue;
            }
            const Choice choice = Best(board);
            if (choice.value > 0) {
                Click(board, choice.x, choice.y);
                ++result.clicks;
                last_click = now_;
            } else if (still) {
                result.stuck = true;
                break;
            }
        }
        Advance(board, now_ + kFrame);
    }
    result.won = board.won;
    result.game_time = board.game_time;
    result.time_limit = board.time_limit;
    return result;
}

void GreedyPlayer::Advance(lumo::Board& board, uint32_t t) {
    now_ = t;
    tick_(now_);
    board.Update();
}

GreedyPlayer::Choice GreedyPlayer::Best(lumo::Board& board) const {
    Choice best;
    for (int32_t x = 0; x < board.balls.width; ++x) {
        for (int32_t y = 0; y < board.balls.height; ++y) {
            const core::ptr<lumo::Ball>& ball = board.balls.At(x, y);
            if (!ball || ball->kind == lumo::kGhostKind || !AtRest(*ball)) {
                continue;
            }
            const int32_t value = Value(board, x, y);
            if (value > best.value) {
                best = Choice{x, y, value};
            }
        }
    }
    return best;
}

int32_t GreedyPlayer::Value(lumo::Board& board, int32_t x, int32_t y) const {
    const core::ptr<lumo::Ball>& ball = board.balls.At(x, y);
    const bool plated = board.cells.At(x, y).plates > 0;
    if (ball->kind == lumo::kTokenKind) {
        return plated ? 1 : 0;
    }
    const math::Vector2 point = CellCentre(x, y);
    board.mouse_x = point.x;
    board.mouse_y = point.y;
    board.simulating = true;
    const bool removable = board.ApplyClick(point, true);
    int32_t plates_taken = 0;
    int32_t marked = 0;
    // Clearing a neighbour of a plate that no group reaches brings it new
    // balls to match with.
    int32_t beside_plates = 0;
    const auto plated_unmarked = [&board](int32_t cx, int32_t cy) {
        return cx >= 0 && cy >= 0 && cx < board.marks.width && cy < board.marks.height &&
               !board.marks.At(cx, cy) && board.cells.At(cx, cy).plates > 0;
    };
    for (int32_t cx = 0; cx < board.marks.width; ++cx) {
        for (int32_t cy = 0; cy < board.marks.height; ++cy) {
            if (board.marks.At(cx, cy)) {
                ++marked;
                plates_taken += board.cells.At(cx, cy).plates > 0 ? 1 : 0;
                beside_plates += plated_unmarked(cx - 1, cy) || plated_unmarked(cx + 1, cy) ||
                                         plated_unmarked(cx, cy + 1) || plated_unmarked(cx, cy - 1)
                                     ? 1
                                     : 0;
            }
        }
    }
    board.marks.Fill(false);
    board.marked_count = 0;
    board.marked_locked_count = 0;
    board.simulating = false;

    // Ten seconds more is always worth a click, when the ball gives them.
    if (ball->GetName() == "addtime") {
        return marked > 0 ? 100000 : 0;
    }
    const bool special = ball->GetName() != "default";
    if (!removable || (special && plates_taken == 0)) {
        return 0;
    }
    return plates_taken * 1000 + beside_plates * 50 + marked;
}

void GreedyPlayer::Click(lumo::Board& board, int32_t x, int32_t y) const {
    const math::Vector2 point = CellCentre(x, y);
    board.SetMousePosition(point);
    board.OnClick(point);
}

}  // namespace contenttest
