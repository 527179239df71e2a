#pragma once

#include <stb/stb_truetype.h>

#include <string>
#include <vector>

#include "fonts/raster_font.h"

namespace fonts {

// A TrueType file held in memory, drawn at any pixel size.
class TrueTypeFace {
public:
    // False (with a message on stderr) when the file is missing or no font.
    bool Open(const std::string& path);

    // The Windows-1252 characters 32-255 the face has, at `pixels` per em,
    // with the kerning between them in whole pixels (zero pairs left out).
    RasterFont Rasterize(int pixels) const;

private:
    std::vector<unsigned char> bytes_;
    stbtt_fontinfo info_{};
};

}  // namespace fonts
