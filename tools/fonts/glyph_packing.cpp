/*
 * Places every glyph of a font in a square atlas, trying sides of 64, 128, 256 and so on up to
 * max_side and keeping the first that fits. Glyphs are sorted tallest first and laid along
 * shelves; each glyph gets its atlas_x and atlas_y, and the font gets its bitmap_side.
 */
#include "fonts/glyph_packing.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace fonts {

namespace {

constexpr int kGap = 1;

// Shelves left to right, tallest glyphs first; `order` fixes the sequence so
// the same font always packs the same way.
bool PackInto(RasterFont& font, const std::vector<size_t>& order, int side) {
    int x = kGap;
    int y = kGap;
    int shelf_height = 0;
    for (size_t i : order) {
        Glyph& glyph = font.glyphs[i];
        // Glyphs with no pixels take no room and are all placed at 0,0.
        if (glyph.width == 0 || glyph.height == 0) {
            glyph.atlas_x = 0;
            glyph.atlas_y = 0;
            continue;
        }
        // A glyph that would cross the right edge starts a new shelf, placed one gap below the
        // tallest glyph on the current shelf.
        if (x + glyph.width + kGap > side) {
            x = kGap;
            y += shelf_height + kGap;
            shelf_height = 0;
        }
        if (x + glyph.width + kGap > side || y + glyph.height + kGap > side) {
            return false;
        }
        glyph.atlas_x = x;
        glyph.atlas_y = y;
        x += glyph.width + kGap;
        shelf_height = std::max(shelf_height, glyph.height);
    }
    return true;
}

}  // namespace

bool PackGlyphs(RasterFont& font, int max_side) {
    std::vector<size_t> order(font.glyphs.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return font.glyphs[a].height > font.glyphs[b].height;
    });
    for (int side = 64; side <= max_side; side *= 2) {
        if (PackInto(font, order, side)) {
            font.bitmap_side = side;
            return true;
        }
    }
    return false;
}

}  // namespace fonts
