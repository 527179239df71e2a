#pragma once

#include <cstdint>

#include "core/ptr.h"
#include "gui/clickable_window.h"
#include "lumo_gui/jigsaw_tiles.h"

namespace effects {
class Effect;
}
namespace render {
class ITexture;
}

namespace lumo {

// The picture puzzle (tag "jigsaw_board"): the picture named by the shared
// value "jigsaw_image" cut into 6 x 5 pieces and shuffled. A left press
// selects a misplaced piece, a second one swaps it with the piece pressed,
// sliding both over 500 ms; a piece in its home cell is fixed. The swap that
// completes the picture starts the win effect and runs "after_win"; from
// then on every left release runs "on_win". The functors "jigsaw_reset",
// "jigsaw_pause", "jigsaw_resume" and "jigsaw_stop_effect" act on the newest
// puzzle; a puzzle takes back, when it goes, those still bound to it.
class Jigsaw : public gui::ClickableWindow {
public:
    using Tile = JigsawTile;
    using Cell = JigsawCell;

    // Reads nothing of its own beyond the base vocabulary.
    explicit Jigsaw(const TiXmlElement* element);
    ~Jigsaw() override;
    // Registers the tag "jigsaw_board"; the game's start-up calls it.
    static void Register();
    // The shared effects and borders, once per process.
    static void LoadResources();

    void Draw() override;
    void Update() override;
    // Left presses and releases and pointer moves; nothing else, and no
    // click state or "on_click".
    void OnEvent(const gui::InputEvent& event) override;
    void OnMouseDown(const math::Vector2& point) override;
    void OnMouseUp(const math::Vector2& point) override;

    // Back to waiting for a first pick, not won; the pieces stay.
    void Reset();
    void Pause() {}
    void Resume() {}
    // Stops the win effect, if one runs.
    void StopEffect();

    // The cell holding a window-local point; false outside the grid.
    bool CellAt(const math::Vector2& point, Cell* cell) const;
    void SwapTiles(const Cell& a, const Cell& b);
    void CheckWin();
    // A copy of the template in the effect layer, over the cell's centre.
    void PlayEffectAt(const Cell& cell, const core::ptr<effects::Effect>& effect);

    bool won = false;
    bool first_pick = true;
    Cell selected = kNoJigsawCell;
    bool swapping = false;
    uint32_t swap_start = 0;
    uint32_t swap_duration = 500;
    Cell swap_from;
    Cell swap_to;
    Cell hover = kNoJigsawCell;
    // Empty when neither the named nor the default picture loads; the
    // puzzle then draws the pieces' borders only.
    core::ptr<render::ITexture> picture;
    int32_t columns = 6;
    int32_t rows = 5;
    core::ptr<JigsawBoard> board;
    core::ptr<effects::Effect> win_effect;

private:
    float CellWidth() const;
    float CellHeight() const;
    void LoadPicture();
    void CutPicture();
    void StartSwap(const Cell& to);
    void CompleteSwap();
    void DrawPiece(const Cell& cell, const Tile& tile) const;
};

}  // namespace lumo
