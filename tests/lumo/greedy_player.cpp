#include "lumo/greedy_player.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "lumo/ball_kinds.h"

namespace contenttest {

namespace {

// A quick player's pause between two clicks.
constexpr uint32_t kThinkTime = 450;
// What a click is worth: every plate it takes outweighs anything else, then
// tokens, then every plate it sets up for the next click.
constexpr int32_t kPlateValue = 1000;
constexpr int32_t kTokenValue = kPlateValue - 1;
constexpr int32_t kSetUpValue = 300;
constexpr int32_t kAddTimeValue = 100000;

using Cell = std::pair<int32_t, int32_t>;

// What clearing a cell does for the plates no group reaches yet: a cleared
// neighbour, or any cell of the column above, brings the plate's ball new
// balls to match with; clearing near it loosens its surroundings.
int32_t Stirring(const std::vector<Cell>& plates, int32_t x, int32_t y) {
    int32_t best = 0;
    for (const auto& [px, py] : plates) {
        const int32_t distance = std::abs(px - x) + std::abs(py - y);
        const int32_t value = distance == 1 ? 50 : px == x && y < py ? 20 : distance <= 3 ? 5 : 0;
        best = std::max(best, value);
    }
    return best;
}

bool Holds(const lumo::Board& board, int32_t x, int32_t y) {
    const lumo::BoardCell& cell = board.cells.At(x, y);
    return cell.exists && !cell.emitter;
}

bool AtRest(const lumo::Ball& ball) {
    return ball.target_x == ball.x && ball.target_y == ball.y;
}

}  // namespace

math::Vector2 CellCentre(const lumo::Board& board, int32_t x, int32_t y) {
    return math::Vector2((static_cast<float>(x) + 0.5f) * board.cell_width,
                         (static_cast<float>(y) + 0.5f) * board.cell_height);
}

void ClickCell(lumo::Board& board, int32_t x, int32_t y) {
    const math::Vector2 point = CellCentre(board, x, y);
    board.SetMousePosition(point);
    board.OnClick(point);
}

void TakeOutcome(const lumo::Board& board, PlayResult* result) {
    result->won = board.won;
    result->game_time = board.game_time;
    result->time_limit = board.time_limit;
}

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
    // A screen's board keeps the cells of its window.
    if (!click_) {
        board.cell_width = kPlayerCell;
        board.cell_height = kPlayerCell;
    }
    uint32_t last_click = 0;
    while (!board.finished && now_ < stop_at_) {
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
        Advance(board, now_ + kPlayerFrame);
    }
    TakeOutcome(board, &result);
    return result;
}

void GreedyPlayer::Advance(lumo::Board& board, uint32_t t) {
    now_ = t;
    if (frame_) {
        frame_(now_);
        return;
    }
    tick_(now_);
    board.Update();
}

GreedyPlayer::Choice GreedyPlayer::Best(lumo::Board& board) {
    const int32_t width = board.balls.width;
    const size_t cells = static_cast<size_t>(width * board.balls.height);
    colours_.assign(cells, 0);
    weighed_.assign(cells, false);
    locked_columns_.assign(static_cast<size_t>(width), false);
    for (int32_t x = 0; x < width; ++x) {
        for (int32_t y = 0; y < board.balls.height; ++y) {
            const core::ptr<lumo::Ball>& ball = board.balls.At(x, y);
            if (ball && ball->locked) {
                locked_columns_[static_cast<size_t>(x)] = true;
            } else if (ball && ball->GetName() == "default") {
                colours_[static_cast<size_t>(x + y * width)] = ball->kind;
            }
        }
    }

    Choice best;
    for (int32_t x = 0; x < width; ++x) {
        for (int32_t y = 0; y < board.balls.height; ++y) {
            const core::ptr<lumo::Ball>& ball = board.balls.At(x, y);
            if (!ball || ball->kind == lumo::kGhostKind || !AtRest(*ball) ||
                weighed_[static_cast<size_t>(x + y * width)]) {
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

int32_t GreedyPlayer::Value(lumo::Board& board, int32_t x, int32_t y) {
    const core::ptr<lumo::Ball>& ball = board.balls.At(x, y);
    // A token is money in hand, and one left lying blocks the groups around
    // it.
    if (ball->kind == lumo::kTokenKind) {
        return kTokenValue;
    }
    const math::Vector2 point = CellCentre(board, x, y);
    board.mouse_x = point.x;
    board.mouse_y = point.y;
    board.simulating = true;
    const bool removable = board.ApplyClick(point, true);

    const int32_t width = board.marks.width;
    const bool plain = colours_[static_cast<size_t>(x + y * width)] != 0;
    std::vector<Cell> plates_left;
    for (int32_t cx = 0; cx < width; ++cx) {
        for (int32_t cy = 0; cy < board.marks.height; ++cy) {
            if (!board.marks.At(cx, cy) && board.cells.At(cx, cy).plates > 0) {
                plates_left.emplace_back(cx, cy);
            }
        }
    }
    int32_t plates_taken = 0;
    int32_t marked = 0;
    int32_t stirring = 0;
    for (int32_t cx = 0; cx < width; ++cx) {
        for (int32_t cy = 0; cy < board.marks.height; ++cy) {
            if (board.marks.At(cx, cy)) {
                ++marked;
                plates_taken += board.cells.At(cx, cy).plates > 0 ? 1 : 0;
                stirring += Stirring(plates_left, cx, cy);
                // Any ball of a plain group makes the same click.
                weighed_[static_cast<size_t>(cx + cy * width)] =
                    weighed_[static_cast<size_t>(cx + cy * width)] || plain;
            }
        }
    }
    const int32_t set_up = removable ? PlatesSetUp(board) : 0;
    board.marks.Fill(false);
    board.marked_count = 0;
    board.marked_locked_count = 0;
    board.simulating = false;

    // Ten seconds more is always worth a click, when the ball gives them.
    if (ball->GetName() == "addtime") {
        return marked > 0 ? kAddTimeValue : 0;
    }
    if (!removable) {
        return 0;
    }
    // A ray, block or colour ball is weighed by the plates its action takes
    // or stirs, not by its size: kept for that, or for a board that has no
    // group left, it is the better move.
    return plates_taken * kPlateValue + set_up * kSetUpValue + stirring + (plain ? marked : 1);
}

int32_t GreedyPlayer::PlatesSetUp(const lumo::Board& board) {
    const int32_t width = board.balls.width;
    const int32_t height = board.balls.height;
    const auto index = [width](int32_t x, int32_t y) { return static_cast<size_t>(x + y * width); };
    int32_t first_column = width;
    int32_t last_column = -1;
    after_ = colours_;
    for (int32_t x = 0; x < width; ++x) {
        // A run of cells closes up on its own: a missing cell holds back
        // the balls above it, and its emitter feeds the run below.
        int32_t source = height - 1;
        bool touched = false;
        for (int32_t y = height - 1; y >= 0; --y) {
            if (!Holds(board, x, y)) {
                source = y - 1;
                continue;
            }
            touched = touched || board.marks.At(x, y);
            if (locked_columns_[static_cast<size_t>(x)]) {
                after_[index(x, y)] = board.marks.At(x, y) ? 0 : colours_[index(x, y)];
                continue;
            }
            source = std::min(source, y);
            while (source >= 0 && Holds(board, x, source) && board.marks.At(x, source)) {
                --source;
            }
            const bool known = source >= 0 && Holds(board, x, source);
            after_[index(x, y)] = known ? colours_[index(x, source)] : 0;
            source -= known ? 1 : 0;
        }
        if (touched) {
            first_column = std::min(first_column, x);
            last_column = x;
        }
    }

    // A plate's group of three reaches two columns to either side: plates
    // further from every column the click changes stay as they are.
    visited_.resize(after_.size(), 0);
    int32_t set_up = 0;
    std::vector<Cell> open;
    for (int32_t px = std::max(first_column - 2, 0); px <= std::min(last_column + 2, width - 1);
         ++px) {
        for (int32_t py = 0; py < height; ++py) {
            const int32_t colour = after_[index(px, py)];
            if (colour == 0 || board.marks.At(px, py) || board.cells.At(px, py).plates == 0) {
                continue;
            }
            ++visit_;
            visited_[index(px, py)] = visit_;
            open.assign(1, Cell(px, py));
            int32_t size = 0;
            while (!open.empty() && size < 3) {
                const auto [x, y] = open.back();
                open.pop_back();
                ++size;
                for (const Cell& next :
                     {Cell(x + 1, y), Cell(x - 1, y), Cell(x, y + 1), Cell(x, y - 1)}) {
                    const auto [nx, ny] = next;
                    if (nx >= 0 && ny >= 0 && nx < width && ny < height &&
                        visited_[index(nx, ny)] != visit_ && after_[index(nx, ny)] == colour) {
                        visited_[index(nx, ny)] = visit_;
                        open.push_back(next);
                    }
                }
            }
            set_up += size >= 3 ? 1 : 0;
        }
    }
    return set_up;
}

void GreedyPlayer::Click(lumo::Board& board, int32_t x, int32_t y) const {
    if (click_) {
        click_(x, y);
        return;
    }
    ClickCell(board, x, y);
}

}  // namespace contenttest
