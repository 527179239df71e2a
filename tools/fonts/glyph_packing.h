#pragma once

#include "fonts/raster_font.h"

namespace fonts {

// Places every glyph in the smallest square power-of-two bitmap (up to
// max_side) with a clear pixel between glyphs, so filtering never pulls in a
// neighbour. Sets atlas_x/atlas_y and bitmap_side; false when nothing fits.
bool PackGlyphs(RasterFont& font, int max_side);

}  // namespace fonts
