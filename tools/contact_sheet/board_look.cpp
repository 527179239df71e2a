/*
 * Draws a fixed three-row, eight-column sample board in the level view's layer order and adds it
 * to the sheet twice: first at double size, then at its own size. BoardLook loads the base and
 * plate pictures, plate overlays, the lock tile, and the ball and highlight sprites once, in its
 * constructor. Draw then walks kSample four times, one pass per layer. That makes every cell's
 * base and plates lie under all overlays, every highlight under all balls, and every lock on top.
 * The base and plate pictures span a whole board, so each cell shows only its share of them.
 */
#include "contact_sheet/board_look.h"

#include <string>
#include <vector>

#include "art/board_cell.h"
#include "effects/sprite.h"
#include "effects/sprite_state.h"
#include "math/matrix4.h"
#include "render/irender.h"
#include "render/tile.h"
#include "render/tile_map.h"

namespace sheet {

namespace {

constexpr float kCell = art::kBoardCell;
// The base and plate pictures cover a board of 22 by 16 cells; these sizes turn a cell's position
// into a fraction of those pictures.
constexpr float kBoardW = 22 * kCell, kBoardH = 16 * kCell;

// One cell of the sample board, built up in the level view's layer order.
struct SampleCell {
    int plates;     // 0..3
    int ball;       // sprite ball0..ball7, or -1
    bool locked;    // a lock over the ball
    // 1 draws highlights_[0] (highlight.xml) and 2 draws highlights_[1] (highlight2.xml).
    int highlight;  // 0 none, 1 mild, 2 strong
};

// Plates 0 to 3 bare, then under balls, then pulsing and under a lock.
const std::vector<std::vector<SampleCell>> kSample = {
    {{0, -1, false, 0}, {0, -1, false, 0}, {1, -1, false, 0}, {1, -1, false, 0},
     {2, -1, false, 0}, {2, -1, false, 0}, {3, -1, false, 0}, {3, -1, false, 0}},
    {{0, 0, false, 0}, {0, 3, false, 0}, {1, 5, false, 0}, {1, 2, false, 0},
     {2, 4, false, 0}, {2, 6, false, 0}, {3, 7, false, 0}, {3, 1, false, 0}},
    {{1, 0, false, 1}, {2, 3, false, 1}, {3, 5, false, 1}, {1, 2, false, 2},
     {2, 4, false, 2}, {3, 6, false, 2}, {2, 1, true, 0}, {0, 7, true, 0}},
};

class BoardLook {
public:
    explicit BoardLook(render::IRender& device) : device_(device) {
        // board_01 is the base; plate strength k + 1 uses board_0(k+2) and t_0(k+1)h, so
        // plates_[k] and overlays_[k] both belong to strength k + 1 and a cell's plates value
        // indexes them minus one.
        base_ = render::Tile::FromTextureName("data/gfx/board/board_01.png");
        for (int k = 0; k < 3; ++k) {
            plates_.push_back(render::Tile::FromTextureName("data/gfx/board/board_0" +
                                                            std::to_string(k + 2) + ".png"));
            overlays_.push_back(render::Tile::FromTextureName("data/gfx/board/t_0" +
                                                              std::to_string(k + 1) + "h.png"));
        }
        // The lock is looked up by name in the board tilemap, which is only needed long enough to
        // copy that tile.
        lock_ = render::TileMap("data/tilemaps/board.xml").Get("lock");
        for (int k = 0; k < 8; ++k) {
            // balls_[k] is loaded from ballk.xml, so SampleCell::ball indexes this vector
            // directly.
            balls_.emplace_back(new game::Sprite("data/sprites/ball" + std::to_string(k) + ".xml"));
        }
        highlights_.emplace_back(new game::Sprite("data/sprites/highlight.xml"));
        highlights_.emplace_back(new game::Sprite("data/sprites/highlight2.xml"));
    }

    // The sample board with its top-left corner at the origin, in board units.
    void Draw(uint32_t time) {
        // First pass: the base, then the cell's plate picture, each cut to the cell's share so
        // neighbouring cells join up into one picture.
        ForEachCell([&](const SampleCell& cell, const math::Rect& at, const math::Rect& share) {
            DrawCut(base_, at, share);
            if (cell.plates > 0) {
                DrawCut(plates_[cell.plates - 1], at, share);
            }
        });
        // Overlays are drawn whole in each cell rather than cut, since their uv is left as loaded.
        ForEachCell([&](const SampleCell& cell, const math::Rect& at, const math::Rect&) {
            if (cell.plates > 0) {
                device_.DrawTile(at, overlays_[cell.plates - 1]);
            }
        });
        ForEachCell([&](const SampleCell& cell, const math::Rect& at, const math::Rect&) {
            if (cell.highlight > 0) {
                DrawState(*highlights_[cell.highlight - 1], at, time);
            }
        });
        // Balls and locks share the last pass, so a lock always covers its own cell's ball.
        ForEachCell([&](const SampleCell& cell, const math::Rect& at, const math::Rect&) {
            if (cell.ball >= 0) {
                DrawState(*balls_[cell.ball], at, time);
            }
            if (cell.locked) {
                device_.DrawTile(at, lock_);
            }
        });
    }

    // Taken from the first row and the row count: 8 × kCell wide, 3 × kCell high.
    static float Width() { return kCell * static_cast<float>(kSample[0].size()); }
    static float Height() { return kCell * static_cast<float>(kSample.size()); }

private:
    template <typename Visit>
    void ForEachCell(const Visit& visit) {
        for (size_t row = 0; row < kSample.size(); ++row) {
            for (size_t column = 0; column < kSample[row].size(); ++column) {
                const float left = kCell * static_cast<float>(column);
                const float top = kCell * static_cast<float>(row);
                const math::Rect at(left, top, left + kCell, top + kCell);
                // Example: row 2, column 3 gives share (3/22, 2/16, 4/22, 3/16) of the board
                // pictures.
                const math::Rect share(left / kBoardW, top / kBoardH, (left + kCell) / kBoardW,
                                       (top + kCell) / kBoardH);
                visit(kSample[row][column], at, share);
            }
        }
    }

    // The tile comes by value, so setting uv here leaves base_ and plates_ untouched.
    void DrawCut(render::Tile tile, const math::Rect& at, const math::Rect& share) {
        tile.uv = share;
        device_.DrawTile(at, tile);
    }

    // Only the sprite's "default" state is drawn; a sprite without one draws nothing.
    static void DrawState(const game::Sprite& sprite, const math::Rect& at, uint32_t time) {
        const auto found = sprite.GetStates().find("default");
        if (found != sprite.GetStates().end()) {
            found->second->Draw(at, time);
        }
    }

    render::IRender& device_;
    render::Tile base_, lock_;
    std::vector<render::Tile> plates_, overlays_;
    std::vector<core::ptr<game::Sprite>> balls_, highlights_;
};

}  // namespace

void AddBoardLook(SheetLayout& layout, render::IRender& device) {
    BoardLook look(device);
    // The section is the scaled board plus 24 by 28 of margin. The offsets are divided by scale so
    // that, once scaled, the board's corner sits 8 right of and 6 below the cell's corner.
    for (float scale : {2.0f, 1.0f}) {
        layout.Section(scale > 1 ? "The board's look at twice its size" : "The same at its size",
                       BoardLook::Width() * scale + 24, BoardLook::Height() * scale + 28);
        layout.Cell(scale > 1 ? "plates 0 to 3 bare, under balls; pulsing mild, strong; locked"
                              : "1:1",
                    [&](const math::Rect& area) {
            device.SetBlendMode(render::BlendMode::Alpha);
            device.PushWorld();
            device.MultiplyWorld(math::Matrix4::Scaling(scale, scale, 1));
            device.MultiplyWorld(math::Matrix4::Translation((area.left + 8) / scale,
                                                            (area.top + 6) / scale, 0));
            // A fixed time of 300 ms shows animated sprites at the same frame at both sizes and on
            // every run.
            look.Draw(300);
            device.PopWorld();
        });
    }
}

}  // namespace sheet
