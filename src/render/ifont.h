#pragma once

#include <cstdint>
#include <string>

#include "core/ptr.h"
#include "math/color.h"

namespace render {

class ITexture;
class Tile;
struct TextMesh;

// A font that lays out single lines of 8-bit text: every byte 0-255 is one
// glyph. The slots keep a fixed order.
class IFont {
public:
    virtual ~IFont() {}

    // One line of text ready to draw with IRender::DrawVertexBuffer.
    virtual core::ptr<TextMesh> CreateText(const std::string& text, int32_t size,
                                           const math::Color& colour) = 0;
    // The width CreateText gives the same text.
    virtual float GetTextWidth(const std::string& text) = 0;
    virtual const Tile& GetGlyph(char character) = 0;
    // Null when the font has no bitmap.
    virtual ITexture* GetTexture() = 0;
    virtual const Tile& GetGlyphInfo(char character) = 0;
    // From a line's top to the lowest edge any glyph reaches below it: the
    // height a caret or a line of this font needs.
    virtual float GetLineHeight() = 0;
};

}  // namespace render
