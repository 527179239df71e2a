#include "content_xml/tile_map_files.h"

#include "content_xml/xml_element.h"

namespace content {

namespace {

Element Tile(const std::string& name, const std::string& picture) {
    Element tile("tile");
    tile.Set("name", name).Set("texture", "data/gfx/board/" + picture + ".png");
    return tile;
}

// The 17 pieces of the frame around the existing cells.
const char* const kFrameTiles[] = {
    "inside_block",
    "inside_corner_left_down",
    "inside_corner_left_top",
    "inside_corner_right_down",
    "inside_corner_right_top",
    "inside_horizontal_u_left",
    "inside_horizontal_u_right",
    "inside_vertical_u_bottom",
    "inside_vertical_u_top",
    "outside_corner_down_left",
    "outside_corner_down_right",
    "outside_corner_top_left",
    "outside_corner_top_right",
    "outside_down",
    "outside_left",
    "outside_right",
    "outside_top",
};

}  // namespace

bool WriteTileMaps(const std::string& out) {
    Element map("tilemap");
    map.Add(Tile("board", "board_01"));
    // An emitter is a board cell, and a cell shows the wear of at most three
    // plates: these two tiles borrow pictures, the game draws neither.
    map.Add(Tile("emitter", "board_01"));
    map.Add(Tile("lock", "lock"));
    for (int plates = 1; plates <= 5; ++plates) {
        const int worn = plates < 3 ? plates : 3;
        map.Add(Tile("plate" + std::to_string(plates), "t_0" + std::to_string(worn) + "h"));
    }
    for (const char* frame : kFrameTiles) {
        map.Add(Tile(frame, frame));
    }
    return WriteFile(out + "/tilemaps/board.xml", map.Document());
}

}  // namespace content
