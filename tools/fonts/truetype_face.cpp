/*
 * Turns an in-memory TrueType file into bitmap glyphs or into a signed distance field for one line
 * of text, using stb_truetype for both. Open must succeed before Rasterize or LineField, because
 * both read the font info it fills. Rasterize draws each Windows-1252 character the face has with
 * DrawGlyph, then asks for kerning between every pair it drew. LineField lays a string out along a
 * kerned pen, merges each glyph's SDF into one field, and At samples that field.
 */
#include "fonts/truetype_face.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "fonts/windows_1252.h"

namespace fonts {

namespace {

// Measures the glyph's box at this scale relative to the baseline, then draws its coverage. In
// stb, y grows downward, so ink above the baseline has a negative y0. For example, with baseline
// 15 and y0 = -11, y_offset is 4 rows below the line top.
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
    // An empty box, as for the space, leaves both offsets at 0 and no coverage; only the rounded
    // advance is kept.
    if (glyph.width <= 0 || glyph.height <= 0) {
        glyph.width = glyph.height = 0;  // blank: only the advance matters
        return glyph;
    }
    glyph.x_offset = x0;
    glyph.y_offset = baseline + y0;
    // One byte per pixel with the stride equal to the width, so rows sit back to back as Glyph's
    // coverage layout expects.
    glyph.coverage.assign(static_cast<size_t>(glyph.width) * glyph.height, 0);
    stbtt_MakeGlyphBitmap(&info, glyph.coverage.data(), glyph.width, glyph.height, glyph.width,
                          scale, scale, glyph_index);
    return glyph;
}

}  // namespace

float DistanceField::At(float x, float y) const {
    // Samples lie at pixel centres (i + 0.5), so half a pixel is taken off before splitting into a
    // cell and fractions. For example, x = 4.0 gives fx = 3.5, x0 = 3 and tx = 0.5, an even blend
    // of columns 3 and 4. x = 0.2 gives x0 = -1 (floor, not truncation) and tx = 0.7, which mixes
    // reach with column 0.
    const float fx = x - 0.5f, fy = y - 0.5f;
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - x0, ty = fy - y0;
    auto value = [&](int px, int py) {
        if (px < 0 || py < 0 || px >= width || py >= height) {
            return reach;
        }
        return distance[static_cast<size_t>(py) * width + px];
    };
    const float top = value(x0, y0) + (value(x0 + 1, y0) - value(x0, y0)) * tx;
    const float bottom = value(x0, y0 + 1) + (value(x0 + 1, y0 + 1) - value(x0, y0 + 1)) * tx;
    return top + (bottom - top) * ty;
}

bool TrueTypeFace::Open(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "fonts: can't open %s\n", path.c_str());
        return false;
    }
    // The whole file stays in bytes_ because stb_truetype reads glyph data from that buffer rather
    // than copying it, so bytes_ must not be changed after InitFont.
    bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Index 0 takes the first font, also when the file is a collection; a negative offset means
    // the data is not a recognised font.
    const int offset = stbtt_GetFontOffsetForIndex(bytes_.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&info_, bytes_.data(), offset)) {
        std::fprintf(stderr, "fonts: %s is no TrueType font\n", path.c_str());
        return false;
    }
    return true;
}

RasterFont TrueTypeFace::Rasterize(int pixels) const {
    // The scale maps the em square to `pixels`, so the line's full height, ascent minus descent,
    // can differ from `pixels`.
    const float scale = stbtt_ScaleForMappingEmToPixels(&info_, static_cast<float>(pixels));
    int ascent = 0, descent = 0, line_gap = 0;
    stbtt_GetFontVMetrics(&info_, &ascent, &descent, &line_gap);
    // The baseline is the rounded ascent in pixels: the row, counted from the line top, on which
    // glyphs sit.
    const int baseline = static_cast<int>(std::lround(ascent * scale));

    RasterFont font;
    std::vector<int> indices;
    // Bytes the code page leaves undefined (unicode 0) and characters the face lacks (glyph index
    // 0) get no Glyph, so font.glyphs can skip codes.
    for (int code = 32; code <= 255; ++code) {
        const uint32_t unicode = Windows1252ToUnicode(static_cast<uint8_t>(code));
        const int index =
            unicode == 0 ? 0 : stbtt_FindGlyphIndex(&info_, static_cast<int>(unicode));
        if (index == 0) {
            continue;
        }
        font.glyphs.push_back(DrawGlyph(info_, static_cast<uint8_t>(code), index, scale, baseline));
        // indices runs parallel to font.glyphs, so one position gives both the glyph index and the
        // character code in the kerning pass.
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

DistanceField TrueTypeFace::LineField(const std::string& text, int pixels, int reach) const {
    const float scale = stbtt_ScaleForMappingEmToPixels(&info_, static_cast<float>(pixels));
    int ascent = 0, descent = 0, line_gap = 0;
    stbtt_GetFontVMetrics(&info_, &ascent, &descent, &line_gap);
    std::vector<int> indices;
    std::vector<float> pens;
    // The pen is a float, so fractional advances and kerning add up without rounding. Kerning
    // against the previous glyph moves the pen before this glyph's start is recorded.
    float pen = 0;
    for (char c : text) {
        const uint32_t unicode = Windows1252ToUnicode(static_cast<uint8_t>(c));
        const int index = stbtt_FindGlyphIndex(&info_, static_cast<int>(unicode));
        if (!indices.empty()) {
            pen += stbtt_GetGlyphKernAdvance(&info_, indices.back(), index) * scale;
        }
        indices.push_back(index);
        pens.push_back(pen);
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&info_, index, &advance, &bearing);
        pen += advance * scale;
    }
    DistanceField field;
    field.reach = static_cast<float>(reach);
    // The field has reach rows of margin, ascent rows to the baseline, descent rows (negative in
    // stb, hence the subtraction), then reach more. Its width is the final pen rounded up, plus
    // reach on each side.
    field.baseline = reach + static_cast<int>(std::lround(ascent * scale));
    field.width = static_cast<int>(std::ceil(pen)) + 2 * reach;
    field.height = static_cast<int>(std::lround((ascent - descent) * scale)) + 2 * reach;
    // Every pixel starts at reach, meaning no ink within reach, which is also the value At returns
    // outside the field.
    field.distance.assign(static_cast<size_t>(field.width) * field.height, field.reach);
    // stb stores the SDF as 128 at the edge, rising by per_pixel for each pixel inside, so reach
    // pixels span 127 steps. For example, reach 8 gives per_pixel 15.875. A byte of 1 maps back to
    // (128 - 1) / 15.875 = 8 pixels outside, and a byte of 255 maps to -8.
    const float per_pixel = 127.0f / static_cast<float>(reach);
    for (size_t i = 0; i < indices.size(); ++i) {
        int w = 0, h = 0, xoff = 0, yoff = 0;
        // Padding by reach makes the returned box cover every point within reach of the ink; xoff
        // and yoff place that box against the pen and the baseline.
        unsigned char* sdf = stbtt_GetGlyphSDF(&info_, scale, indices[i], reach, 128, per_pixel, &w,
                                               &h, &xoff, &yoff);
        if (sdf == nullptr) {
            continue;  // a blank
        }
        const int left = reach + static_cast<int>(std::lround(pens[i])) + xoff;
        const int top = field.baseline + yoff;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const int fx = left + x, fy = top + y;
                // Any part of a glyph's box that falls outside the field is dropped.
                if (fx < 0 || fy < 0 || fx >= field.width || fy >= field.height) {
                    continue;
                }
                float& d = field.distance[static_cast<size_t>(fy) * field.width + fx];
                // The smallest distance wins where neighbouring glyph boxes overlap, so each pixel
                // measures to the nearest ink of any glyph.
                d = std::min(d, (128.0f - sdf[y * w + x]) / per_pixel);
            }
        }
        stbtt_FreeSDF(sdf, nullptr);
    }
    return field;
}

}  // namespace fonts
