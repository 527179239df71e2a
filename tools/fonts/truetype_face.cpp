#include "fonts/truetype_face.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "fonts/windows_1252.h"

namespace fonts {

namespace {

Glyph DrawGlyph(const stbtt_fontinfo& info, uint8_t code, int glyph_index, float scale,
                int baseline) {
    int advance_units = 0;
    int bearing_units = 0;
    stbtt_GetGlyphHMetrics(&info, glyph_index, &advance_units, &bearing_units);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&info, glyph_index, scale, scale, &x0, &y0, &x1, &y1);

    Glyph glyph;
    glyph.code = code;
    glyph.width = x1 - x0;
    glyph.height = y1 - y0;
    glyph.advance = static_cast<int>(std::lround(advance_units * scale));
    if (glyph.width <= 0 || glyph.height <= 0) {
        glyph.width = glyph.height = 0;  // blank: only the advance matters
        return glyph;
    }
    glyph.x_offset = x0;
    glyph.y_offset = baseline + y0;
    glyph.coverage.assign(static_cast<size_t>(glyph.width) * glyph.height, 0);
    stbtt_MakeGlyphBitmap(&info, glyph.coverage.data(), glyph.width, glyph.height, glyph.width,
                          scale, scale, glyph_index);
    return glyph;
}

}  // namespace

bool TrueTypeFace::Open(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "fonts: can't open %s\n", path.c_str());
        return false;
    }
    bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const int offset = stbtt_GetFontOffsetForIndex(bytes_.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&info_, bytes_.data(), offset)) {
        std::fprintf(stderr, "fonts: %s is no TrueType font\n", path.c_str());
        return false;
    }
    return true;
}

RasterFont TrueTypeFace::Rasterize(int pixels) const {
    const float scale = stbtt_ScaleForMappingEmToPixels(&info_, static_cast<float>(pixels));
    int ascent = 0, descent = 0, line_gap = 0;
    stbtt_GetFontVMetrics(&info_, &ascent, &descent, &line_gap);
    const int baseline = static_cast<int>(std::lround(ascent * scale));

    RasterFont font;
    std::vector<int> indices;
    for (int code = 32; code <= 255; ++code) {
        const uint32_t unicode = Windows1252ToUnicode(static_cast<uint8_t>(code));
        const int index =
            unicode == 0 ? 0 : stbtt_FindGlyphIndex(&info_, static_cast<int>(unicode));
        if (index == 0) {
            continue;
        }
        font.glyphs.push_back(DrawGlyph(info_, static_cast<uint8_t>(code), index, scale, baseline));
        indices.push_back(index);
    }
    for (size_t a = 0; a < indices.size(); ++a) {
        for (size_t b = 0; b < indices.size(); ++b) {
            const int units = stbtt_GetGlyphKernAdvance(&info_, indices[a], indices[b]);
            const int amount = static_cast<int>(std::lround(units * scale));
            if (amount != 0) {
                font.kerning.push_back({font.glyphs[a].code, font.glyphs[b].code, amount});
            }
        }
    }
    return font;
}

}  // namespace fonts
