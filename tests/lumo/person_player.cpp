/*
 * Simulates a person playing a board: Play runs the board in kPlayerFrame steps, schedules a click
 * a random pause after the board stands still (or after kLongestWait without a click), and then
 * clicks the move Best picks. Best walks the resting balls and asks Weigh to try a click on each,
 * counting the marked cells and the marked cells that sit on a plate. Weigh leaves the board's
 * marks cleared afterwards, and it shares weighed_ with Best for one scan so that a plain group is
 * tried only once. Advance is the only place the clock moves: it sets now_, calls the tick
 * callback, then updates the board.
 */
#include "lumo/person_player.h"

#include <climits>
#include <tuple>

#include "lumo/ball_kinds.h"

namespace contenttest {

namespace {

// A person's pause before a click, from the moment the board stands still.
constexpr uint32_t kShortestPause = 1200;
constexpr uint32_t kLongestPause = 1500;
// Marks that no click is scheduled.
constexpr uint32_t kNoClick = UINT32_MAX;

}  // namespace

PlayResult PersonPlayer::Play(lumo::Board& board) {
    // The cell size is fixed before any click point is computed, so CellCentre and ClickCell work
    // on the player's own grid.
    board.cell_width = kPlayerCell;
    board.cell_height = kPlayerCell;
    PlayResult result;
    uint32_t last_click = 0;
    uint32_t click_at = kNoClick;
    while (!board.finished) {
        const bool still = IsStill(board);
        // Only one click is pending at a time. It is scheduled once the board is still, or once
        // kLongestWait has passed since the last click, so a board that never settles still gets
        // clicked.
        if (click_at == kNoClick && (still || now_ - last_click >= kLongestWait)) {
            click_at = now_ + NextPause();
        }
        // The schedule is cleared whether or not a move is found, so a board that is still moving
        // gets a fresh pause on a later frame.
        if (now_ >= click_at) {
            click_at = kNoClick;
            const Choice choice = Best(board);
            // An x below 0 means Best found nothing. On a still board that ends the game as stuck;
            // while balls move, the player only waits.
            if (choice.x >= 0) {
                ClickCell(board, choice.x, choice.y);
                ++result.clicks;
                last_click = now_;
            } else if (still) {
                result.stuck = true;
                break;
            }
        }
        // Every pass moves the clock one frame, including the pass that clicked, so the board
        // reacts to the click on its next update.
        Advance(board, now_ + kPlayerFrame);
    }
    // The outcome is read both when the board finished and when the player gave up stuck.
    TakeOutcome(board, &result);
    return result;
}

bool PersonPlayer::Better(const Choice& a, const Choice& b) {
    // Compares field by field, left to right: {on_plate true, 1 plate, size 2} beats {false, 0,
    // 30}. Equal choices are not better, so Best keeps the first one it met.
    return std::tie(a.on_plate, a.plates, a.size) > std::tie(b.on_plate, b.plates, b.size);
}

uint32_t PersonPlayer::NextPause() {
    // Both bounds are included, so a pause is 1200 to 1500 ms. It is drawn from pace_, so the same
    // seed gives the same pauses.
    return std::uniform_int_distribution<uint32_t>(kShortestPause, kLongestPause)(pace_);
}

void PersonPlayer::Advance(lumo::Board& board, uint32_t t) {
    // now_ is set first so that the tick callback and the board update both see the new time.
    now_ = t;
    tick_(now_);
    board.Update();
}

PersonPlayer::Choice PersonPlayer::Best(lumo::Board& board) {
    // The vector is reset to all false at each scan and is indexed x + y * width, the same layout
    // Weigh writes.
    weighed_.assign(static_cast<size_t>(board.balls.width * board.balls.height), false);
    Choice best;
    for (int32_t x = 0; x < board.balls.width; ++x) {
        for (int32_t y = 0; y < board.balls.height; ++y) {
            const core::ptr<lumo::Ball>& ball = board.balls.At(x, y);
            // Skips empty cells, ghosts, balls still moving, and cells already covered by a plain
            // group tried earlier in this scan.
            if (!ball || ball->kind == lumo::kGhostKind || !ball->IsAtRest() ||
                weighed_[static_cast<size_t>(x + y * board.balls.width)]) {
                continue;
            }
            const Choice choice = Weigh(board, x, y);
            // The first valid choice is taken; a later one replaces it only when strictly better.
            if (choice.x >= 0 && (best.x < 0 || Better(choice, best))) {
                best = choice;
            }
        }
    }
    return best;
}

PersonPlayer::Choice PersonPlayer::Weigh(lumo::Board& board, int32_t x, int32_t y) {
    const core::ptr<lumo::Ball>& ball = board.balls.At(x, y);
    // A token is lifted off a plate it hides, or taken when nothing else
    // moves.
    if (ball->kind == lumo::kTokenKind) {
        // A token is not simulated. It scores on_plate when its own cell has a plate and otherwise
        // {false, 0, 0}, which loses to any removable group. A token never marks weighed_.
        return Choice{x, y, board.cells.At(x, y).plates > 0, 0, 0};
    }
    // The mouse is put on the cell centre and the board is set to simulating before ApplyClick.
    // Its result says whether the click would remove anything, and the group it marks is read from
    // board.marks.
    const math::Vector2 point = CellCentre(board, x, y);
    board.mouse_x = point.x;
    board.mouse_y = point.y;
    board.simulating = true;
    const bool removable = board.ApplyClick(point, true);
    // Only a plain, unlocked ball records its group in weighed_, so the other balls of that group
    // are not tried again. Special and locked balls are each tried on their own.
    const bool plain = ball->GetName() == "default" && !ball->locked;
    Choice choice{x, y, false, 0, 0};
    for (int32_t cx = 0; cx < board.marks.width; ++cx) {
        for (int32_t cy = 0; cy < board.marks.height; ++cy) {
            if (!board.marks.At(cx, cy)) {
                continue;
            }
            ++choice.size;
            // Counts marked cells standing on at least one plate, not the number of plates.
            choice.plates += board.cells.At(cx, cy).plates > 0 ? 1 : 0;
            if (plain) {
                weighed_[static_cast<size_t>(cx + cy * board.marks.width)] = true;
            }
        }
    }
    // Clears the marks and both counters and leaves simulating mode. Without this, the next Weigh
    // would count this group's marks as well.
    board.marks.Fill(false);
    board.marked_count = 0;
    board.marked_locked_count = 0;
    board.simulating = false;

    // Ten seconds more is worth any click.
    if (ball->GetName() == "addtime") {
        // An add-time ball that marks anything gets on_plate and INT_MAX plates, so no other
        // choice can beat it. If it marks nothing, it gets the empty choice, whose x of -1 makes
        // Best skip it.
        return choice.size > 0 ? Choice{x, y, true, INT_MAX, 0} : Choice{};
    }
    // A click that removes nothing returns x -1, so Best never picks it.
    if (!removable) {
        return Choice{};
    }
    choice.on_plate = choice.plates > 0;
    return choice;
}

}  // namespace contenttest
