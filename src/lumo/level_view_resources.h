#pragma once

#include <array>

#include "core/ptr.h"
#include "lumo/frame_tiles.h"
#include "render/itexture.h"
#include "render/tile.h"

namespace lumo {

constexpr int32_t kPlateLevels = 3;
constexpr size_t kBoardTileCount = 8;

// The tiles of "data/tilemaps/board.xml" the views read, in the order read.
extern const char* const kBoardTileNames[kBoardTileCount];

// The picture of each frame tile kind.
extern const char* const kFrameImages[kFrameTileKinds];

// The pictures every level view draws and the frame rules it draws by,
// loaded once for the whole process. The lock over locked balls, the plate
// highlights and the removal effects are the board's own (BoardResources).
struct LevelViewResources {
    static LevelViewResources& Get();

    // Reads the board's tiles, loads the pictures through the texture
    // registry and registers the frame rules. A picture that does not load is
    // logged; its layer is not drawn.
    void Load();

    // By kBoardTileNames; a name the map lacks gives a plain white tile. None
    // is drawn by the view (the lock over locked balls is the board's own
    // copy), but they hold their pictures for the life of the process.
    std::array<render::Tile, kBoardTileCount> board_tiles;
    // Stretched over the whole board, every existing cell showing its part.
    core::ptr<render::ITexture> board_image;
    // By plate count 1 to 3: stretched like the board, and whole over each cell.
    std::array<core::ptr<render::ITexture>, kPlateLevels> plate_images;
    std::array<core::ptr<render::ITexture>, kPlateLevels> plate_overlay_images;
    std::array<core::ptr<render::ITexture>, kFrameTileKinds> frame_images;
    MaskRules mask_rules;
    bool preloaded = false;
};

}  // namespace lumo
