#pragma once

#include <cstdint>
#include <vector>

namespace fonts {

// One character drawn at a pixel size, measured the way the game's font file
// describes it: the pen starts at the left of the line, y at the line's top.
struct Glyph {
    uint8_t code = 0;  // Windows-1252 byte
    int width = 0;
    int height = 0;
    int x_offset = 0;               // left bearing: ink starts this far right of the pen
    int y_offset = 0;               // line top to the top of the ink
    int advance = 0;                // how far the pen moves past this character
    std::vector<uint8_t> coverage;  // width x height, row by row
    int atlas_x = 0;                // placement in the glyph bitmap, set by packing
    int atlas_y = 0;
};

struct RasterFont {
    std::vector<Glyph> glyphs;  // in code order
    int bitmap_side = 0;        // set by packing
};

}  // namespace fonts
