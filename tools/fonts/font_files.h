#pragma once

#include <string>

#include "fonts/raster_font.h"

namespace fonts {

// Writes `<folder>/<name>.png` (white glyphs, coverage in alpha) and
// `<folder>/<name>.xml`, the font file the game reads. False when either
// file cannot be written.
bool WriteFontFiles(const RasterFont& font, const std::string& folder, const std::string& name);

}  // namespace fonts
