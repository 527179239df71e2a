// Laying out a line of text in a bitmap font.

#include <algorithm>
#include <cmath>

#include "math/vector3.h"
#include "render/font_bmf.h"
#include "render/render.h"
#include "render/text_mesh.h"

namespace render {

namespace {

// To the nearest whole pixel, an exact half going down, so glyph edges land
// on pixel edges and texels map one to one.
float SnapToPixel(float v) {
    const float whole = std::floor(v);
    return v - whole > 0.5f ? whole + 1.0f : whole;
}

// The corners (left, top), (right, top), (right, bottom), (left, top),
// (right, bottom), (left, bottom): two triangles. The device samples pixel
// centres, so snapped corners need no half-pixel shift.
void WriteQuad(IVertexBuffer& buffer, int32_t first, const math::Rect& r, const math::Rect& uv,
               const math::Color& colour) {
    const float left = SnapToPixel(r.left);
    const float top = SnapToPixel(r.top);
    const float right = SnapToPixel(r.right);
    const float bottom = SnapToPixel(r.bottom);
    const math::Vector3 positions[6] = {{left, top, 0.5f},     {right, top, 0.5f},
                                        {right, bottom, 0.5f}, {left, top, 0.5f},
                                        {right, bottom, 0.5f}, {left, bottom, 0.5f}};
    const math::Vector2 uvs[6] = {{uv.left, uv.top}, {uv.right, uv.top},    {uv.right, uv.bottom},
                                  {uv.left, uv.top}, {uv.right, uv.bottom}, {uv.left, uv.bottom}};
    for (int32_t i = 0; i < 6; ++i) {
        buffer.SetVertex(first + i, positions[i], uvs[i], colour);
    }
}

}  // namespace

core::ptr<TextMesh> FontBMF::CreateText(const std::string& text, int32_t /*size*/,
                                        const math::Color& colour) {
    core::ptr<TextMesh> mesh(new TextMesh);
    mesh->texture = texture_;
    const int32_t vertex_count = static_cast<int32_t>(text.size()) * 6;
    IRender* device = Render::Instance()->GetImplementation();
    if (device != nullptr) {
        mesh->vertices = device->CreateVertexBuffer(static_cast<uint32_t>(vertex_count));
    }
    IVertexBuffer* buffer = mesh->vertices;
    if (buffer != nullptr) {
        buffer->SetCount(vertex_count);
        buffer->Lock();
    }
    float pen = 0.0f;
    float tallest = 0.0f;
    for (size_t i = 0; i < text.size(); ++i) {
        const uint8_t c = static_cast<uint8_t>(text[i]);
        const math::Rect& glyph_uv = glyphs_[c].uv;
        const math::Rect uv = texture_ ? texture_->MapUVRect(glyph_uv) : glyph_uv;
        // Kerning nudges only its own glyph; the pen does not carry it on.
        float x = pen + offsets_[c].x;
        if (i > 0) {
            x += kerning_[static_cast<uint8_t>(text[i - 1])][c];
        }
        const math::Rect& box = glyph_rects_[c];
        const math::Rect r(box.left + x, box.top + offsets_[c].y, box.right + x,
                           box.bottom + offsets_[c].y);
        if (buffer != nullptr) {
            WriteQuad(*buffer, static_cast<int32_t>(i) * 6, r, uv, colour);
        }
        pen += advances_[c] - offsets_[c].x;
        tallest = std::max(tallest, r.Height());
    }
    if (buffer != nullptr) {
        buffer->Unlock();
    }
    mesh->width = pen;
    mesh->height = tallest;
    return mesh;
}

float FontBMF::GetTextWidth(const std::string& text) {
    float pen = 0.0f;
    for (char character : text) {
        const uint8_t c = static_cast<uint8_t>(character);
        pen += advances_[c] - offsets_[c].x;
    }
    return pen;
}

}  // namespace render
