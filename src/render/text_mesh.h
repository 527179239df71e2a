#pragma once

#include "core/ptr.h"
#include "render/itexture.h"
#include "render/ivertex_buffer.h"

namespace render {

// A prepared line of text: two triangles per character, starting at (0, 0).
struct TextMesh {
    TextMesh() = default;
    TextMesh(const TextMesh&) = delete;
    TextMesh& operator=(const TextMesh&) = delete;
    ~TextMesh() { delete vertices; }

    core::ptr<ITexture> texture;
    IVertexBuffer* vertices = nullptr;  // owned; null without a device
    float width = 0.0f;                 // the pen's advance over the line
    float height = 0.0f;                // the tallest glyph
};

}  // namespace render
