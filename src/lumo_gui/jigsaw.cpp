/*
 * Runs a picture puzzle window: the picture is cut into a grid of pieces that are shuffled, and
 * the player picks two cells to swap their pieces. A swap animates over swap_duration in Update,
 * then CompleteSwap exchanges the tiles, plays placement effects, clears the picks and checks for
 * a solved board. The effects come from JigsawResources and the picture from the shared value
 * jigsaw_image. Only the newest live puzzle holds the four jigsaw functors. Draw shows the picture
 * faintly behind the pieces and draws sliding pieces above the rest.
 */
#include "lumo_gui/jigsaw.h"

#include "core/clock.h"
#include "core/context.h"
#include "core/functor_owners.h"
#include "core/log.h"
#include "effects/effect.h"
#include "effects/effect_layer.h"
#include "gui/window_factory.h"
#include "lumo_gui/grid_cell.h"
#include "lumo_gui/jigsaw_resources.h"
#include "math/random.h"
#include "platform/input_state.h"
#include "render/irender.h"
#include "render/texture_manager.h"

namespace lumo {

namespace {

constexpr const char* kDefaultPicture = "data/gfx/backgrounds/walps/04_wp_x1280b.jpg";

// The puzzle made last, while it lives. Only it may hold the functors: when
// it goes they are withdrawn, not handed back to an older puzzle.
const void*& Newest() {
    // Each constructor sets it, and only that puzzle's destructor clears it.
    static const void* newest = nullptr;
    return newest;
}

// The live puzzles. Never destroyed: windows may go at exit, after every
// static object.
core::FunctorOwners& JigsawOwners() {
    static auto* owners = new core::FunctorOwners(
        {"jigsaw_reset", "jigsaw_pause", "jigsaw_resume", "jigsaw_stop_effect"},
        [](const void* owner) { return owner == Newest(); });
    return *owners;
}

uint32_t Now() {
    return core::Clock::Instance()->Now();
}

core::ptr<render::ITexture> PictureNamed(const std::string& name) {
    // An empty name asks the texture manager for nothing and comes back empty.
    if (name.empty()) {
        return core::ptr<render::ITexture>();
    }
    return render::TextureManager::Instance()->Get(name);
}

}  // namespace

Jigsaw::Jigsaw(const TiXmlElement* element) : ClickableWindow(element) {
    enabled = true;
    LoadResources();
    // Set before Join, since the owners' predicate checks this pointer.
    Newest() = this;
    JigsawOwners().Join(this, {new core::ObjectFunctor<Jigsaw>(this, &Jigsaw::Reset),
                               new core::ObjectFunctor<Jigsaw>(this, &Jigsaw::Pause),
                               new core::ObjectFunctor<Jigsaw>(this, &Jigsaw::Resume),
                               new core::ObjectFunctor<Jigsaw>(this, &Jigsaw::StopEffect)});
    // The picture must be loaded before CutPicture, which gives each tile a part of it.
    LoadPicture();
    board = new JigsawBoard(columns, rows);
    CutPicture();
    math::Random* random = math::Random::Instance();
    // Shuffled only after CutPicture has set each tile's part and home.
    ShuffleJigsaw(*board, [random](int32_t lo, int32_t hi) { return random->Int(lo, hi); });
    first_pick = true;
    swapping = false;
}

// A script's Window object can keep this window alive past its screen; no
// call reaches it once it is gone.
Jigsaw::~Jigsaw() {
    // A newer puzzle keeps its place when an older one is destroyed.
    if (Newest() == this) {
        Newest() = nullptr;
    }
    JigsawOwners().Leave(this);
    effects::StopEffect(win_effect);
}

void Jigsaw::Register() {
    gui::WindowFactory::Instance()->Register("jigsaw_board", &gui::CreateFromElement<Jigsaw>);
}

void Jigsaw::LoadResources() {
    JigsawResources::Get().Load();
}

void Jigsaw::LoadPicture() {
    const std::string name = core::Context::Instance()->Get("jigsaw_image").ToString();
    picture = PictureNamed(name);
    if (!picture) {
        picture = PictureNamed(kDefaultPicture);
    }
    if (!picture) {
        core::Log::Instance()->Printf(
            "Jigsaw: neither the picture \"%s\" nor the default \"%s\" loads, only the borders "
            "are drawn",
            name.c_str(), kDefaultPicture);
    }
}

void Jigsaw::CutPicture() {
    // Parts are in texture coordinates from 0 to 1. For example, 4 columns and 3 rows make parts
    // 0.25 by about 0.333, and the tile at column 2, row 1 covers 0.5 to 0.75 across and 0.333 to
    // 0.667 down.
    const float part_width = 1.0f / static_cast<float>(columns);
    const float part_height = 1.0f / static_cast<float>(rows);
    for (int32_t column = 0; column < columns; ++column) {
        for (int32_t row = 0; row < rows; ++row) {
            Tile& tile = board->At(column, row);
            const float left = static_cast<float>(column) * part_width;
            const float top = static_cast<float>(row) * part_height;
            tile.part =
                render::Tile(picture, math::Rect(left, top, left + part_width, top + part_height));
            // Home is the cell the part was cut for, which is what IsHomeAt compares against.
            tile.home_column = column;
            tile.home_row = row;
            tile.moving = false;
        }
    }
}

float Jigsaw::CellWidth() const {
    return rect.Width() / static_cast<float>(columns);
}

float Jigsaw::CellHeight() const {
    return rect.Height() / static_cast<float>(rows);
}

bool Jigsaw::CellAt(const math::Vector2& point, Cell* cell) const {
    gui::GridCell found;
    // GridCellAt rejects points outside the grid and cells without size, so a Cell found here lies
    // within the board.
    if (!gui::GridCellAt(point, CellWidth(), CellHeight(), columns, rows, &found)) {
        return false;
    }
    *cell = {found.column, found.row};
    return true;
}

void Jigsaw::OnEvent(const gui::InputEvent& event) {
    const math::Vector2 local(event.x - rect.left, event.y - rect.top);
    switch (event.type) {
        case gui::InputEvent::ButtonDown:
            if (event.code == platform::kLeftButton) {
                OnMouseDown(local);
            }
            break;
        case gui::InputEvent::ButtonUp:
            if (event.code == platform::kLeftButton) {
                OnMouseUp(local);
            }
            break;
        case gui::InputEvent::MouseMove: {
            Cell cell;
            // A move off the board keeps the last hovered cell.
            if (CellAt(local, &cell)) {
                hover = cell;
            }
            break;
        }
        default:
            break;
    }
}

void Jigsaw::OnMouseDown(const math::Vector2& point) {
    Cell cell;
    // Clicks are ignored while a swap runs or outside the grid.
    if (swapping || !CellAt(point, &cell)) {
        return;
    }
    // A piece already at home cannot be picked; it plays no_way instead.
    if (board->At(cell.column, cell.row).IsHomeAt(cell)) {
        PlayEffectAt(cell, JigsawResources::Get().no_way);
        return;
    }
    // The first click only selects; the second starts the swap.
    if (first_pick) {
        selected = cell;
        first_pick = false;
        return;
    }
    StartSwap(cell);
}

void Jigsaw::OnMouseUp(const math::Vector2& /*point*/) {
    // After a win, each release calls on_win again.
    if (won) {
        CallHandler("on_win");
    }
}

// Pressing the selected piece again swaps it with itself.
void Jigsaw::StartSwap(const Cell& to) {
    first_pick = true;
    swapping = true;
    swap_from = selected;
    swap_to = to;
    // Both pieces start moving from their own cells; Update slides them from there.
    swap_start = Now();
    for (const Cell& cell : {swap_from, swap_to}) {
        Tile& tile = board->At(cell.column, cell.row);
        tile.moving = true;
        tile.draw_x = static_cast<float>(cell.column) * CellWidth();
        tile.draw_y = static_cast<float>(cell.row) * CellHeight();
    }
}

void Jigsaw::Update() {
    Window::Update();
    if (!swapping) {
        return;
    }
    // Unsigned subtraction keeps the elapsed time right across a wrap of the clock.
    const uint32_t elapsed = Now() - swap_start;
    // For example, a swap_duration of 400 with 100 elapsed gives t 0.25, so each piece is a
    // quarter of the way to the other's cell.
    const float t = static_cast<float>(elapsed) / static_cast<float>(swap_duration);
    const math::Vector2 from(static_cast<float>(swap_from.column) * CellWidth(),
                             static_cast<float>(swap_from.row) * CellHeight());
    const math::Vector2 to(static_cast<float>(swap_to.column) * CellWidth(),
                           static_cast<float>(swap_to.row) * CellHeight());
    Tile& leaving = board->At(swap_from.column, swap_from.row);
    const math::Vector2 there = math::Lerp(from, to, t);
    leaving.draw_x = there.x;
    leaving.draw_y = there.y;
    Tile& arriving = board->At(swap_to.column, swap_to.row);
    const math::Vector2 back = math::Lerp(to, from, t);
    arriving.draw_x = back.x;
    arriving.draw_y = back.y;
    // The swap finishes on the first frame at or past swap_duration.
    if (elapsed < swap_duration) {
        return;
    }
    CompleteSwap();
}

void Jigsaw::CompleteSwap() {
    const JigsawResources& resources = JigsawResources::Get();
    swapping = false;
    // Tiles are exchanged before the home checks, so the checks see the pieces in their new cells.
    SwapTiles(swap_from, swap_to);
    board->At(swap_from.column, swap_from.row).moving = false;
    board->At(swap_to.column, swap_to.row).moving = false;
    int32_t placed = 0;
    for (const Cell& cell : {swap_from, swap_to}) {
        if (board->At(cell.column, cell.row).IsHomeAt(cell)) {
            PlayEffectAt(cell, resources.place_orig);
            ++placed;
        } else {
            PlayEffectAt(cell, resources.place);
        }
    }
    // Indexed by the number of pieces placed home: 0 plays swap, 1 plays swap_result and 2 plays
    // swap_result2, all at swap_from.
    const core::ptr<effects::Effect>* results[] = {&resources.swap, &resources.swap_result,
                                                   &resources.swap_result2};
    PlayEffectAt(swap_from, *results[placed]);
    // With hover reset, no active border shows until the mouse moves again.
    hover = kNoJigsawCell;
    selected = kNoJigsawCell;
    CheckWin();
    if (won) {
        CallHandler("after_win");
    }
}

void Jigsaw::SwapTiles(const Cell& a, const Cell& b) {
    SwapJigsawTiles(*board, a, b);
}

void Jigsaw::CheckWin() {
    // Solving is checked once; after a win the puzzle stays won until Reset.
    if (won) {
        return;
    }
    won = IsJigsawSolved(*board);
    if (!won) {
        return;
    }
    const core::ptr<effects::Effect>& win = JigsawResources::Get().win;
    // A missing win effect still leaves the puzzle won.
    if (!win) {
        return;
    }
    core::ptr<effects::Effect> copy(win->Clone());
    const math::Rect& screen = GetScreenRect();
    // The win effect goes to the centre of the window's screen rectangle and is tracked, so
    // StopEffect can end it.
    copy->SetPosition(
        math::Vector2((screen.left + screen.right) * 0.5f, (screen.top + screen.bottom) * 0.5f));
    win_effect = effects::EffectLayer::Instance()->AddTracked(copy);
}

void Jigsaw::PlayEffectAt(const Cell& cell, const core::ptr<effects::Effect>& effect) {
    if (!effect) {
        return;
    }
    core::ptr<effects::Effect> copy(effect->Clone());
    // The layer draws in screen coordinates, whatever holds this window.
    const math::Rect& screen = GetScreenRect();
    const float cell_width = CellWidth();
    const float cell_height = CellHeight();
    // For example, with screen left 100 and top 20, cells 50 by 40, and the cell at column 2, row
    // 1, the centre is at 225, 80.
    copy->SetPosition(math::Vector2(
        screen.left + cell_width * static_cast<float>(cell.column) + cell_width * 0.5f,
        screen.top + cell_height * static_cast<float>(cell.row) + cell_height * 0.5f));
    // Added untracked, so these cell effects are never stopped from here.
    effects::EffectLayer::Instance()->Add(copy);
}

// Only the picks and the win flag reset; the pieces stay where they are.
void Jigsaw::Reset() {
    won = false;
    selected = kNoJigsawCell;
    hover = kNoJigsawCell;
    first_pick = true;
}

void Jigsaw::StopEffect() {
    effects::StopEffect(win_effect);
}

void Jigsaw::DrawPiece(const Cell& cell, const Tile& tile) const {
    const float cell_width = CellWidth();
    const float cell_height = CellHeight();
    // A sliding piece draws at its animated spot, others at their cell.
    const float left = tile.moving ? tile.draw_x : static_cast<float>(cell.column) * cell_width;
    const float top = tile.moving ? tile.draw_y : static_cast<float>(cell.row) * cell_height;
    const math::Rect area(left, top, left + cell_width, top + cell_height);
    // Without a picture the pieces would be blank blocks: the borders alone
    // show where they lie.
    if (picture) {
        device->DrawTile(area, tile.part);
    }
    // Pieces at home and pieces in motion get no border.
    if (tile.moving || tile.IsHomeAt(cell)) {
        return;
    }
    const JigsawResources& resources = JigsawResources::Get();
    // The selected cell's border wins over the hover one.
    const render::Tile& border = cell == selected ? resources.start_border
                                 : cell == hover  ? resources.active_border
                                                  : resources.normal_border;
    device->DrawTile(area, border);
}

void Jigsaw::Draw() {
    if (device == nullptr || !BeginDraw()) {
        return;
    }
    if (picture) {
        // The whole picture at half alpha sits under the pieces as a guide.
        device->DrawTexturedRect(rect, math::Color(1.0f, 1.0f, 1.0f, 0.5f), picture.get(),
                                 math::Rect::Unit);
    }
    device->PushWorld();
    // Pieces are then drawn in window-local coordinates.
    device->MultiplyWorld(math::Matrix4::Translation(rect.left, rect.top, 0.0f));
    device->SetFiltering(render::FilterMode::Linear);
    // The sliding pieces last, above all others.
    for (const bool moving : {false, true}) {
        for (int32_t column = 0; column < columns; ++column) {
            for (int32_t row = 0; row < rows; ++row) {
                const Tile& tile = board->At(column, row);
                if (tile.moving == moving) {
                    DrawPiece({column, row}, tile);
                }
            }
        }
    }
    device->PopWorld();
    EndDraw();
}

}  // namespace lumo
