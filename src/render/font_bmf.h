#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/ptr.h"
#include "math/rect.h"
#include "math/vector2.h"
#include "render/ifont.h"
#include "render/tile.h"

class TiXmlElement;

namespace io {
class IStream;
}

namespace render {

// A bitmap font read from an XML font file: up to 256 glyphs cut out of one
// picture, with offsets, advances and kerning per byte value. Reading never
// fails towards the caller: problems are logged and whatever was read so far
// stays. The font never changes afterwards.
class FontBMF : public IFont {
public:
    explicit FontBMF(const core::ptr<io::IStream>& stream);
    ~FontBMF() override;

    core::ptr<TextMesh> CreateText(const std::string& text, int32_t size,
                                   const math::Color& colour) override;
    float GetTextWidth(const std::string& text) override;
    const Tile& GetGlyph(char character) override;
    ITexture* GetTexture() override;
    const Tile& GetGlyphInfo(char character) override;
    float GetLineHeight() override;

private:
    static constexpr int kCodes = 256;

    void Read(const std::string& text, const std::string& stream_name);
    void ReadGlyphs(const TiXmlElement& root);
    void ReadChar(const TiXmlElement& element);
    // False when the code or the rectangle is out of range: nothing is defined.
    bool DefineGlyph(uint32_t code, const TiXmlElement& element);
    void SetKerning(uint32_t first, uint32_t second, float amount);

    core::ptr<ITexture> texture_;
    std::array<Tile, kCodes> glyphs_;
    std::array<math::Rect, kCodes> glyph_rects_{};
    std::array<math::Vector2, kCodes> offsets_{};
    std::array<float, kCodes> advances_{};
    std::array<std::array<float, kCodes>, kCodes> kerning_{};  // [previous][current]
    float default_kerning_ = 0.0f;
    float bitmap_size_ = 512.0f;
};

}  // namespace render
