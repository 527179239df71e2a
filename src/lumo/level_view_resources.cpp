/*
 * Holds the file tables and frame rules behind LevelViewResources and loads them once for the
 * process. Get returns a function-local static instance. Load reads the board tile map, fetches
 * each picture through the texture manager and registers each mask rule. Picture logs any path
 * that yields no texture and returns the empty handle, which LevelView treats as a layer it does
 * not draw. The tables line up with the resource arrays, so a frame kind, plate level or board
 * tile name keeps its position from table to loaded slot.
 */
#include "lumo/level_view_resources.h"

#include <string>

#include "core/log.h"
#include "render/texture_manager.h"
#include "render/tile_map.h"

namespace lumo {

// Index i belongs to frame tile kind i: a kind produced by the rules selects both this picture and
// the matching frame layer in LevelView.
const char* const kFrameImages[kFrameTileKinds] = {
    "data/gfx/board/inside_block.png",
    "data/gfx/board/inside_corner_left_down.png",
    "data/gfx/board/inside_corner_left_top.png",
    "data/gfx/board/inside_corner_right_down.png",
    "data/gfx/board/inside_corner_right_top.png",
    "data/gfx/board/inside_horizontal_u_left.png",
    "data/gfx/board/inside_horizontal_u_right.png",
    "data/gfx/board/inside_vertical_u_bottom.png",
    "data/gfx/board/inside_vertical_u_top.png",
    "data/gfx/board/outside_corner_down_left.png",
    "data/gfx/board/outside_corner_down_right.png",
    "data/gfx/board/outside_corner_top_left.png",
    "data/gfx/board/outside_corner_top_right.png",
    "data/gfx/board/outside_down.png",
    "data/gfx/board/outside_left.png",
    "data/gfx/board/outside_right.png",
    "data/gfx/board/outside_top.png",
};

// Each name is looked up in the tile map, and its tile is stored at the same index of board_tiles.
const char* const kBoardTileNames[kBoardTileCount] = {
    "board", "emitter", "lock", "plate1", "plate2", "plate3", "plate4", "plate5",
};

namespace {

// Entry k is the picture for cells with k + 1 plates; it is divided over the board like the board
// picture.
const char* const kPlateImages[kPlateLevels] = {
    "data/gfx/board/board_02.png",
    "data/gfx/board/board_03.png",
    "data/gfx/board/board_04.png",
};

// Entry k is drawn whole over each cell with k + 1 plates, above the plate picture.
const char* const kPlateOverlayImages[kPlateLevels] = {
    "data/gfx/board/t_01h.png",
    "data/gfx/board/t_02h.png",
    "data/gfx/board/t_03h.png",
};

// A mask of eight characters with up to four frame kinds; -1 fills the unused slots, and LevelView
// never draws a negative kind.
struct Rule {
    const char* mask;
    int32_t tiles[4];
};

// Neighbour masks in the order top-left, top, top-right, left, right,
// bottom-left, bottom, bottom-right; a blank matches either. The first 17
// give each kind its own shape; the rest are the places where several tiles
// meet. Two rows say the same and both count.
const Rule kRules[] = {
    {" 1 11 1 ", {0, -1, -1, -1}},
    {" 001011 ", {1, -1, -1, -1}},
    {"11 10 00", {2, -1, -1, -1}},
    {"00 01 11", {3, -1, -1, -1}},
    {" 110100 ", {4, -1, -1, -1}},
    {" 1 10 1 ", {5, -1, -1, -1}},
    {" 1 01 1 ", {6, -1, -1, -1}},
    {" 0 11 1 ", {7, -1, -1, -1}},
    {" 1 11 0 ", {8, -1, -1, -1}},
    {"00100000", {9, -1, -1, -1}},
    {"10000000", {10, -1, -1, -1}},
    {"00000001", {11, -1, -1, -1}},
    {"00000100", {12, -1, -1, -1}},
    {" 1 00000", {13, -1, -1, -1}},
    {"00 0100 ", {14, -1, -1, -1}},
    {" 0010 00", {15, -1, -1, -1}},
    {"00000 1 ", {16, -1, -1, -1}},
    {" 0 11 0 ", {14, 15, -1, -1}},
    {" 1 00 1 ", {13, 16, -1, -1}},
    {"11110101", {2, 11, -1, -1}},
    {"10110001", {15, 9, 11, -1}},
    {"10101111", {10, 3, -1, -1}},
    {"10001111", {10, 3, -1, -1}},
    {"11101101", {12, 4, -1, -1}},
    {" 0110 1 ", {1, 9, -1, -1}},
    {"10100000", {9, 10, -1, -1}},
    {" 1 10 01", {2, 11, -1, -1}},
    {"11100101", {13, 11, 12, -1}},
    {"10101100", {10, 12, 14, -1}},
    {"00110000", {15, 9, -1, -1}},
    {"10000111", {10, 16, -1, -1}},
    {"00001101", {12, 14, -1, -1}},
    {"10010101", {15, 11, -1, -1}},
    {"10110101", {15, 9, 11, -1}},
    {"10110100", {15, 9, -1, -1}},
    {"10010101", {15, 11, -1, -1}},
    {"00100001", {9, 11, -1, -1}},
    {"10101101", {10, 12, 14, -1}},
    {"10101000", {10, 14, -1, -1}},
    {"10000100", {10, 12, -1, -1}},
    {"10101001", {10, 14, -1, -1}},
    {"00101101", {12, 14, -1, -1}},
    {"00101100", {12, 14, -1, -1}},
    {"00100 1 ", {9, 16, -1, -1}},
    {"00110101", {9, 11, 15, -1}},
    {"10100100", {9, 10, 12, -1}},
    {"01101100", {12, 4, -1, -1}},
    {"00010001", {11, 15, -1, -1}},
    {"10001 0 ", {10, 14, -1, -1}},
    {"00100101", {9, 11, 12, -1}},
    {" 1 00101", {11, 12, 13, -1}},
    {"10000 1 ", {10, 16, -1, -1}},
    {"01100001", {11, 13, -1, -1}},
    {"10100 1 ", {9, 10, 16, -1}},
    {" 1 00100", {12, 13, -1, -1}},
    {"00000101", {11, 12, -1, -1}},
    {"00110100", {9, 15, -1, -1}},
    {"10001100", {10, 12, 14, -1}},
    {" 0010 01", {11, 15, -1, -1}},
    {" 0010 1 ", {1, -1, -1, -1}},
    {" 1 10 00", {2, -1, -1, -1}},
    {"00 01 1 ", {3, -1, -1, -1}},
    {" 1 0100 ", {4, -1, -1, -1}},
    {"00100011", {9, 16, -1, -1}},
    {"00100100", {9, 12, -1, -1}},
    {"10000001", {10, 11, -1, -1}},
    {"11 0110 ", {4, 12, -1, -1}},
    {"11100001", {11, 13, -1, -1}},
    {"10110000", {9, 15, -1, -1}},
    {"10000101", {10, 11, 12, -1}},
    {"10001011", {3, 10, -1, -1}},
    {"10100001", {9, 10, 11, -1}},
    {"00110001", {9, 11, 15, -1}},
    {"00001100", {12, 14, -1, -1}},
    {"01101101", {4, 12, -1, -1}},
    {"10101011", {3, 10, -1, -1}},
    {"10001110", {3, 10, -1, -1}},
    {"01000001", {11, 13, -1, -1}},
    {"01001100", {4, 12, -1, -1}},
    {"10001101", {10, 12, 14, -1}},
    {"10100101", {9, 10, 11, 12}},
    {"10101010", {3, 10, -1, -1}},
    {"10001010", {3, 10, -1, -1}},
    {"11000001", {11, 13, -1, -1}},
    {"01001101", {4, 12, -1, -1}},
};

// An empty result only leaves its slot empty; BuildTileMap and DrawLayer skip empty slots.
core::ptr<render::ITexture> Picture(const char* path) {
    core::ptr<render::ITexture> texture = render::TextureManager::Instance()->Get(path);
    if (!texture) {
        core::Log::Instance()->Printf("LevelView: no picture %s, its layer is not drawn", path);
    }
    return texture;
}

}  // namespace

LevelViewResources& LevelViewResources::Get() {
    // The function-local static is built on the first call, so LevelView's constructor can use Get
    // without any earlier setup.
    static LevelViewResources resources;
    return resources;
}

void LevelViewResources::Load() {
    // Written on each call to Load, marking where the resource messages start in the log.
    core::Log::Instance()->Write("LevelView::Preload");
    // The tile map lives only during this call; the tiles copied into board_tiles keep their
    // pictures afterwards.
    const render::TileMap tiles("data/tilemaps/board.xml");
    for (size_t i = 0; i < kBoardTileCount; ++i) {
        board_tiles[i] = tiles.Get(kBoardTileNames[i]);
    }
    board_image = Picture("data/gfx/board/board_01.png");
    // Plate slot k and overlay slot k both mean k + 1 plates, matching DrawnPlates in LevelView.
    for (int32_t k = 0; k < kPlateLevels; ++k) {
        plate_images[static_cast<size_t>(k)] = Picture(kPlateImages[k]);
    }
    for (int32_t k = 0; k < kPlateLevels; ++k) {
        plate_overlay_images[static_cast<size_t>(k)] = Picture(kPlateOverlayImages[k]);
    }
    for (int32_t i = 0; i < kFrameTileKinds; ++i) {
        frame_images[static_cast<size_t>(i)] = Picture(kFrameImages[i]);
    }
    // Every row is registered in table order, repeated masks included, and all four slots are
    // passed even when they are -1.
    for (const Rule& rule : kRules) {
        mask_rules.Add(rule.mask, rule.tiles[0], rule.tiles[1], rule.tiles[2], rule.tiles[3]);
    }
    // Set only after every picture and rule is in place; LevelView::Preload checks it to skip a
    // second load.
    preloaded = true;
}

}  // namespace lumo
