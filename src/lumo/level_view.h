#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "lumo/frame_tiles.h"
#include "lumo/level_view_resources.h"
#include "math/rect.h"
#include "render/ivertex_buffer.h"

namespace lumo {

class Board;

// Draws one board: the board picture under every existing cell, the plates
// still on them, a frame of tiles around the existing cells, then the
// board's own moving layer (plate highlights, balls and their locks,
// effects). Cell (x, y) covers x * cell_width to (x + 1) * cell_width and
// the same downwards, from wherever the owner has put the origin; frame
// tiles of the ring around the board lie outside that area.
class LevelView {
public:
    // The board's grids already have their size, and no level is loaded yet:
    // the view sets how the board's ball factory sizes the balls it makes
    // from now on, with the effects of their sprites hidden when asked. Only
    // the rectangle's width and height count.
    LevelView(const math::Rect& view_rect, Board* view_board, bool hide_ball_effects);
    LevelView(const LevelView&) = delete;
    LevelView& operator=(const LevelView&) = delete;

    // Brings the tile layers up to the board's cells and tile_alpha; called
    // once a frame, after the board's own update.
    void Update();
    // Builds every layer anew, as after another level was loaded.
    void Rebuild();
    void Draw();

    // Loads the shared pictures and frame rules on the first call only.
    static void Preload();
    // One frame rule into the shared rules (see MaskRules::Add).
    static void AddMaskRule(const std::string& mask, int32_t tile1, int32_t tile2 = -1,
                            int32_t tile3 = -1, int32_t tile4 = -1);
    // The neighbour mask of a position, x from -1 to the board's width and y
    // from -1 to its height, as eight characters '1' and '0'.
    static std::string GetNeighbourMask(const Board& board, int32_t x, int32_t y);
    // The frame tiles of every position by the shared rules.
    static FrameTiles BuildFrameTiles(const Board& board);

    Board* board;
    math::Rect rect;
    float cell_width = 0.0f;
    float cell_height = 0.0f;
    // Alpha of every tile; takes effect at the next Update.
    float tile_alpha = 1.0f;
    // Empty until the first Update, and for a layer with nothing to draw.
    std::unique_ptr<render::IVertexBuffer> base_layer;
    std::array<std::unique_ptr<render::IVertexBuffer>, kPlateLevels> plate_layers;
    std::array<std::unique_ptr<render::IVertexBuffer>, kPlateLevels> plate_overlay_layers;
    std::array<std::unique_ptr<render::IVertexBuffer>, kFrameTileKinds> frame_layers;

private:
    // Existence and plate count of every cell, and the alpha, the layers show.
    struct Shown {
        std::vector<int8_t> cells;
        float alpha = 0.0f;
        bool operator==(const Shown& other) const {
            return alpha == other.alpha && cells == other.cells;
        }
    };

    Shown CurrentCells() const;
    void BuildTileMap();

    Shown shown_;
    bool built_ = false;
};

}  // namespace lumo
