#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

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

    // Builds the tile layers anew from the board's cells and tile_alpha;
    // called once a frame, after the board's own update.
    void Update();
    // The same, for an owner that has loaded another level.
    void Rebuild();
    void Draw();

    // Loads the shared pictures and frame rules on the first call only.
    static void Preload();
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
    // New buffers on every build: the device writes colour modulation into
    // the vertices of a buffer it draws, so a buffer kept from an earlier
    // frame could show that frame's tint.
    void BuildTileMap();
};

}  // namespace lumo
