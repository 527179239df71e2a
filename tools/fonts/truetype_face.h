#pragma once

#include <stb/stb_truetype.h>

#include <string>
#include <vector>

#include "fonts/raster_font.h"

namespace fonts {

// A line of text as a signed distance field, for lettering drawn large with
// outlines and glows: per pixel, how far its centre lies outside the ink
// (negative inside), in pixels, known to `reach` pixels either side.
struct DistanceField {
    int width = 0;
    int height = 0;
    int baseline = 0;  // row of the baseline
    float reach = 0;
    std::vector<float> distance;  // width x height, row by row

    // Interpolated between pixel centres; `reach` outside the field.
    float At(float x, float y) const;
};

// A TrueType file held in memory, drawn at any pixel size.
class TrueTypeFace {
public:
    // False (with a message on stderr) when the file is missing or no font.
    bool Open(const std::string& path);

    // The Windows-1252 characters 32-255 the face has, at `pixels` per em,
    // with the kerning between them in whole pixels (zero pairs left out).
    RasterFont Rasterize(int pixels) const;

    // One line of Windows-1252 text at `pixels` per em, kerned, with `reach`
    // pixels of room around the ink.
    DistanceField LineField(const std::string& text, int pixels, int reach) const;

private:
    std::vector<unsigned char> bytes_;
    stbtt_fontinfo info_{};
};

}  // namespace fonts
