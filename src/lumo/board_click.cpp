/*
 * Turns the pointer into a clicked ball and a set of marked cells, then removes those cells.
 * UpdateHover runs ApplyClick with `simulating` set, so the area actions only mark cells, turns
 * the marks into highlights and clears them again. OnClick runs ApplyClick for real, passes its
 * marks to RemoveMarked, checks for a win and plays the plate, praise and score effects. The
 * `marks` grid and the counters `marked_count` and `marked_locked_count` are shared by these
 * methods and are emptied between uses by ClearMarks or RemoveMarked.
 */
#include <algorithm>
#include <cmath>

#include "core/clock.h"
#include "core/text_convert.h"
#include "effects/effect_layer.h"
#include "lumo/ball_kinds.h"
#include "lumo/board.h"
#include "lumo/board_resources.h"
#include "lumo/powerup_set.h"

namespace lumo {

namespace {

// Played on a real click that removed, collected or changed nothing.
constexpr const char* kNoResult = "data/effects/noresult.xml";

// Panel power-ups that change what a click does.
enum ClickAction : int32_t {
    // The values `click_action` holds; ApplyClick's switch sends recolour and reshuffle to its
    // default branch.
    kPlainClick = 0,
    kRowAction = 1,
    kColumnAction = 2,
    kBlockAction = 3,
    kColourAction = 4,
    kRecolourAction = 6,
    kReshuffleAction = 7,
};

// A linear search by the selected power-up's name, so "remove_col" gives kColumnAction and ""
// gives kPlainClick.
int32_t ActionOf(const std::string& selected) {
    static const std::pair<const char*, int32_t> kActions[] = {
        {"remove_row", kRowAction},     {"remove_col", kColumnAction},
        {"remove_block", kBlockAction}, {"remove_color", kColourAction},
        {"recolor", kRecolourAction},   {"reshuffle", kReshuffleAction},
    };
    for (const auto& [name, action] : kActions) {
        if (selected == name) {
            return action;
        }
    }
    // Any other name (or none) leaves a plain click.
    return kPlainClick;
}

// The effect of a colour ball's kind, or none for other kinds.
std::string ColourEffect(const char* stem, int32_t kind) {
    // Kinds 1 to 8 map to files numbered from zero: stem "remove_ball" with kind 3 gives
    // "data/effects/remove_ball2.xml". Any other kind gives an empty name.
    if (kind < 1 || kind > 8) {
        return std::string();
    }
    return std::string("data/effects/") + stem +
           core::IntToString(static_cast<uint32_t>(kind - 1)) + ".xml";
}

// The "halfwidth" of the player's power-up at its usable level; 0 when the
// power-up is not owned or the option is absent.
uint32_t HalfWidthOf(const std::string& name) {
    const core::ptr<Powerup> powerup = PowerupSet::Instance()->Find(name);
    return powerup ? powerup->GetOptions("halfwidth").AsUInt32() : 0;
}

// The cell index of a pixel position under the given rounding: 130 px in 40 px cells is 3.25, so
// ceil gives 4 and floor gives 3.
int32_t CellOf(float position, float size, float (*round)(float)) {
    return static_cast<int32_t>(round(position / size));
}

}  // namespace

// MarkGroup skips cells that are already marked, so stale marks would cut a new group short.
void Board::ClearMarks() {
    marks.Fill(false);
    marked_count = 0;
    marked_locked_count = 0;
}

void Board::SetMousePosition(const math::Vector2& point) {
    mouse_x = point.x;
    mouse_y = point.y;
    // A reshuffle moves balls under the pointer, so hover highlights stay as they are while it
    // runs.
    if (!reshuffling) {
        UpdateHover();
    }
}

void Board::UpdateHover() {
    // While this is set the area actions only mark cells; it must be cleared before any real
    // click, or OnClick would remove nothing.
    simulating = true;
    ApplyClick(math::Vector2(mouse_x, mouse_y), true);
    // Only the number of marks decides here: with a min_group of 3, a group of two highlights
    // nothing.
    const bool removable = marked_count >= min_group;
    for (int32_t x = 0; x < balls.width; ++x) {
        for (int32_t y = 0; y < balls.height; ++y) {
            if (const core::ptr<Ball>& ball = balls.At(x, y)) {
                ball->SetHighlighted(removable && marks.At(x, y));
            }
        }
    }
    // Hover marks must not carry over into the next click's RemoveMarked.
    ClearMarks();
    simulating = false;
}

// Returns to plain clicks, restarts the used power-up's timer from the clock's current time,
// deselects it and stops the pointer effect.
void Board::ConsumePowerup(const std::string& name) {
    click_action = kPlainClick;
    PowerupSet* powerups = PowerupSet::Instance();
    powerups->RestartOne(name, core::Clock::Instance()->Now());
    powerups->Select("");
    effects::EffectLayer::Instance()->StopMouseEffect();
}

bool Board::ApplyClick(const math::Vector2& point, bool preview) {
    const std::string selected = PowerupSet::Instance()->GetSelected();
    // Read again on every call, so a choice on the panel changes the next hover preview as well as
    // the next click.
    click_action = ActionOf(selected);
    // Reset so that `acted` reports only what this call's actions did.
    acted = false;

    core::ptr<Ball> clicked;
    int32_t cx = 0;
    int32_t cy = 0;
    // The pointer cell is estimated with ceil. The columns and rows from two before it to one
    // after it are then searched, clamped to the board, and the first ball whose own hit test
    // takes the point wins. With 40 px cells and mouse_x 130, kx is 4 and columns 2 to 5 are
    // tried. A zero cell size finds no ball.
    if (cell_width > 0.0f && cell_height > 0.0f) {
        const int32_t kx = CellOf(mouse_x, cell_width, std::ceil);
        const int32_t ky = CellOf(mouse_y, cell_height, std::ceil);
        // The inner break leaves only the row loop; the `!clicked` test then ends the column loop.
        for (int32_t x = std::max(kx - 2, 0); !clicked && x <= std::min(kx + 1, balls.width - 1);
             ++x) {
            for (int32_t y = std::max(ky - 2, 0); y <= std::min(ky + 1, balls.height - 1); ++y) {
                const core::ptr<Ball>& ball = balls.At(x, y);
                if (ball && ball->HitTest(point)) {
                    clicked = ball;
                    cx = x;
                    cy = y;
                    break;
                }
            }
        }
    }
    // A miss only drops the mouse-over look; `hovered_ball` keeps its handle.
    if (!clicked) {
        if (hovered_ball) {
            hovered_ball->SetMouseOver(false);
        }
        return false;
    }

    // A clicked token goes straight into the collected value and its cell is emptied, with no
    // ghost, score or plate. The preview ignores it, and returning false stops OnClick from
    // removing marks.
    if (const Token* token = dynamic_cast<const Token*>(clicked.get())) {
        if (simulating) {
            return false;
        }
        acted = true;
        CollectToken(cx, cy, token->value);
        balls.At(cx, cy).reset();
        return false;
    }

    bool removable = false;
    // Recolour and reshuffle mark their own square, so no group is marked for them and the hovered
    // ball is left unchanged.
    if (click_action != kRecolourAction && click_action != kReshuffleAction) {
        ClearMarks();
        if (!clicked->locked) {
            // The start cell is marked only through a matching neighbour, so a lone ball leaves
            // `marked_count` at 0.
            MarkGroup(static_cast<uint32_t>(cx), static_cast<uint32_t>(cy));
            clicked->Activate(*this);
            // A group needs at least `min_group` marks, not all of them locked. With min_group 3,
            // three matching balls of which one is locked qualify, and RemoveBall will only unlock
            // the locked one.
            removable = marked_count >= min_group && marked_count != marked_locked_count;
            if (!preview && removable) {
                PlayEffectAt(0, 0, ColourEffect("all_ball_remove", clicked->kind));
            }
        }
        if (preview) {
            if (hovered_ball && hovered_ball.get() != clicked.get()) {
                hovered_ball->SetMouseOver(false);
            }
            clicked->SetMouseOver(true);
            hovered_ball = clicked;
        }
    }

    // A panel power-up acts at the clicked cell and is used up as its action
    // requires.
    switch (click_action) {
        case kPlainClick:
            // The "no result" effect needs a real click that marked no group and in which no
            // action set `acted`.
            if (!preview && !removable && !acted) {
                PlayEffectAt(0, 0, kNoResult);
            }
            // True makes OnClick remove the marked group.
            return removable;
        case kRowAction:
        case kColumnAction:
        case kBlockAction:
            if (click_action == kRowAction) {
                RemoveRow(cx, cy, HalfWidthOf(selected));
            } else if (click_action == kColumnAction) {
                RemoveColumn(cx, cy, HalfWidthOf(selected));
            } else {
                RemoveBlock(cx, cy, HalfWidthOf(selected), true);
            }
            // Row, column and block are used up on every real click, whether or not they hit a
            // ball.
            if (!preview) {
                ConsumePowerup(selected);
            }
            return true;
        case kColourAction:
            RemoveColor(cx, cy);
            // Colour removal is used up only when it acted, so a click on a refused kind keeps it
            // selected.
            if (!preview && acted) {
                ConsumePowerup(selected);
            }
            return true;
        default:
            if (click_action == kRecolourAction) {
                Recolor(cx, cy, HalfWidthOf(selected));
            } else {
                Reshuffle(cx, cy, HalfWidthOf(selected));
            }
            // Recolour and reshuffle change the board themselves and leave no marks to remove, so
            // a real click returns false.
            if (preview) {
                return true;
            }
            if (acted) {
                ConsumePowerup(selected);
            } else {
                PlayEffectAt(0, 0, kNoResult);
            }
            return false;
    }
}

// A depth-first flood fill over the four orthogonal neighbours, where BallsMatch decides which
// neighbour joins. The marks check stops the recursion from revisiting a cell, so its depth is
// bounded by the cell count.
void Board::MarkGroup(uint32_t x, uint32_t y) {
    const int32_t cx = static_cast<int32_t>(x);
    const int32_t cy = static_cast<int32_t>(y);
    const int32_t neighbours[4][2] = {{cx + 1, cy}, {cx - 1, cy}, {cx, cy + 1}, {cx, cy - 1}};
    const core::ptr<Ball>& ball = balls.At(cx, cy);
    for (const auto& [nx, ny] : neighbours) {
        if (!balls.Contains(nx, ny) || marks.At(nx, ny)) {
            continue;
        }
        const core::ptr<Ball>& other = balls.At(nx, ny);
        if (!BallsMatch(ball, other)) {
            continue;
        }
        marks.At(nx, ny) = true;
        ++marked_count;
        // Locked members are counted separately so that ApplyClick can refuse a group that is
        // locked throughout.
        if (other->locked) {
            ++marked_locked_count;
        }
        MarkGroup(static_cast<uint32_t>(nx), static_cast<uint32_t>(ny));
    }
}

void Board::SetMark(int32_t x, int32_t y) {
    // Only a ball can be taken; an area that covers empty cells marks its balls.
    if (!balls.At(x, y)) {
        return;
    }
    bool& mark = marks.At(x, y);
    if (!mark) {
        mark = true;
        ++marked_count;
    }
}

// Sweeps repeat until no mark is left, so marks set during a sweep in cells it had already passed
// are taken by a later sweep. Each mark is cleared before RemoveBall, so a locked ball, which is
// only unlocked, does not keep the loop going.
void Board::RemoveMarked() {
    while (marked_count != 0) {
        for (int32_t x = 0; x < marks.width; ++x) {
            for (int32_t y = 0; y < marks.height; ++y) {
                if (marks.At(x, y)) {
                    --marked_count;
                    marks.At(x, y) = false;
                    RemoveBall(x, y, false);
                }
            }
        }
    }
}

// A locked ball only loses its lock, so it takes two removals to go. Any other ball, unless it is
// a token, is replaced by a ghost lasting `fall_delay`, loses its mark and one plate, and adds 10
// points; a token keeps its cell. `skip_on_remove` withholds OnRemove.
void Board::RemoveBall(int32_t x, int32_t y, bool skip_on_remove) {
    core::ptr<Ball> ball = balls.At(x, y);
    if (!ball) {
        return;
    }
    if (ball->locked) {
        ball->locked = false;
        PlayEffectAt(x, y, "data/effects/unlock.xml");
        return;
    }
    const std::string effect = ColourEffect("remove_ball", ball->kind);
    if (!skip_on_remove) {
        ball->OnRemove(*this);
    }
    if (ball->kind != kTokenKind) {
        core::ptr<Ball> ghost(new Ghost(core::Clock::Instance()->Now(), fall_delay,
                                        math::Vector2(cell_width, cell_height)));
        SetBallAt(x, y, ghost);
        // An area removal may reach a marked cell; unmarking it here keeps `marked_count` equal to
        // the marks on the grid.
        if (marks.At(x, y)) {
            marks.At(x, y) = false;
            --marked_count;
        }
        BoardCell& cell = cells.At(x, y);
        if (cell.plates > 0) {
            // The file is numbered by the plates before this one goes: a cell with 2 plates plays
            // "remove_plate1.xml" and keeps 1.
            PlayEffectAt(x, y,
                         "data/effects/remove_plate" +
                             core::IntToString(static_cast<uint32_t>(cell.plates - 1)) + ".xml");
            --cell.plates;
            --plates_left;
        }
        score += 10;
    }
    if (!effect.empty()) {
        PlayEffectAt(x, y, effect);
    }
}

void Board::OnClick(const math::Vector2& point) {
    // A reshuffle moves balls under the pointer; clicks wait for it to end.
    if (reshuffling) {
        return;
    }
    const uint32_t plates_before = plates_left;
    const uint32_t score_before = score;
    // Effects go to the floor cell of the pointer, which can differ from the ceil-estimated cell
    // that ApplyClick searches around.
    const int32_t cx = cell_width > 0.0f ? CellOf(mouse_x, cell_width, std::floor) : 0;
    const int32_t cy = cell_height > 0.0f ? CellOf(mouse_y, cell_height, std::floor) : 0;
    if (ApplyClick(point, false)) {
        RemoveMarked();
    }
    // Completion is checked after the removals and before the effects.
    CheckComplete();
    last_click_time = core::Clock::Instance()->Now();
    if (plates_left < plates_before) {
        PlayEffectAt(0, 0, "data/effects/remove_plates.xml");
    }
    const uint32_t gain = score - score_before;
    // The thresholds are tested from the highest down, so only one praise plays: with thresholds
    // 50, 100 and 200, a gain of 120 plays wow2.
    if (gain >= wow3) {
        PlayEffectAt(cx, cy, "data/effects/wow3.xml");
    } else if (gain >= wow2) {
        PlayEffectAt(cx, cy, "data/effects/wow2.xml");
    } else if (gain >= wow1) {
        PlayEffectAt(cx, cy, "data/effects/wow1.xml");
    }
    if (gain != 0) {
        PlayEffectAt(cx, cy, BoardResources::Get().Effect("data/effects/score.xml"),
                     core::IntToString(gain));
    }
}

}  // namespace lumo
