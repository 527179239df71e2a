// The render front end's immediate text drawing.

#include "render/ifont.h"
#include "render/render.h"
#include "render/tile.h"

namespace render {

namespace {

// Glyph sizes scale with the uv extent: size 32 on a 512-pixel bitmap is one
// texel per pixel.
constexpr float kSizeScale = 16.0f;

}  // namespace

// Sums each glyph's uv width times size × 16; a null font, or a font without a texture, measures
// 0. For example, size 2 and a glyph 0.0625 wide in uv give 0.0625 × 32 = 2 units.
float Render::GetTextWidth(IFont* font, float size, const std::string& text) {
    if (font == nullptr || font->GetTexture() == nullptr) {
        return 0.0f;
    }
    const float scale = size * kSizeScale;
    float width = 0.0f;
    for (char c : text) {
        width += font->GetGlyph(c).uv.Width() * scale;
    }
    return width;
}

// Glyphs are laid left to right from x plus a start offset: minus the full width for right
// alignment and minus half for centre. A 40-unit line centred on x = 100 therefore starts at 80.
// Nothing is drawn without impl_ or a font texture.
void Render::DrawText(IFont* font, float size, float x, float y, const std::string& text,
                      const math::Color& colour, int32_t align) {
    ITexture* texture = font == nullptr ? nullptr : font->GetTexture();
    if (impl_ == nullptr || texture == nullptr) {
        return;
    }
    float pen = 0.0f;
    if (align == kAlignRight) {
        pen = -GetTextWidth(font, size, text);
    } else if (align == kAlignCenter) {
        pen = -0.5f * GetTextWidth(font, size, text);
    }
    const float scale = size * kSizeScale;
    for (char c : text) {
        const math::Rect& uv = font->GetGlyph(c).uv;
        const math::Rect r(x + pen, y, x + pen + uv.Width() * scale, y + uv.Height() * scale);
        impl_->DrawTexturedRect(r, colour, texture, uv);
        // Advances by the drawn width, which equals that glyph's share of GetTextWidth, so aligned
        // lines end where they were measured.
        pen += r.right - r.left;
    }
}

void Render::DrawText(IFont* font, float size, const math::Vector2& position,
                      const std::string& text, const math::Color& colour, int32_t align) {
    DrawText(font, size, position.x, position.y, text, colour, align);
}

// A null C string draws nothing.
void Render::DrawText(IFont* font, float size, float x, float y, const char* text,
                      const math::Color& colour, int32_t align) {
    if (text != nullptr) {
        DrawText(font, size, x, y, std::string(text), colour, align);
    }
}

void Render::DrawText(IFont* font, float size, const math::Vector2& position, const char* text,
                      const math::Color& colour, int32_t align) {
    DrawText(font, size, position.x, position.y, text, colour, align);
}

}  // namespace render
