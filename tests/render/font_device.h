#pragma once

#include <string>
#include <vector>

#include "render/itexture.h"
#include "support/recording_render.h"
#include "support/rect_edges.h"

namespace rendertest {

using testsupport::Edges;

// A texture that sits in the right half of a page, like a region of a shared
// texture page: its uv maps into (0.5..1, 0..0.5).
class HalfPageTexture : public render::ITexture {
public:
    math::Rect MapUVRect(const math::Rect& uv) const override {
        return math::Rect(0.5f + uv.left * 0.5f, uv.top * 0.5f, 0.5f + uv.right * 0.5f,
                          uv.bottom * 0.5f);
    }
    float GetMaxU() const override { return 1.0f; }
    float GetMaxV() const override { return 1.0f; }
    void Lock(bool) override {}
    void Unlock() override {}
    uint32_t GetPixel(int32_t, int32_t) const override { return 0; }
    void SetPixel(int32_t, int32_t, const math::Color&) override {}
    void SetPixelValue(int32_t, int32_t, uint32_t) override {}
    void Fill(const math::Color&) override {}
};

// A recording device for font tests: every stream it is asked to decode
// becomes a HalfPageTexture, and vertex buffers live in client memory so
// tests can read back what a text mesh holds.
class FontDevice : public testsupport::RecordingRender {
public:
    render::ITexture* LoadTexture(const core::ptr<io::IStream>& stream) override;
    render::IVertexBuffer* CreateVertexBuffer(uint32_t count) override;
    void DrawTexturedRect(const math::Rect& rect, const math::Color& colour,
                          render::ITexture* texture, const math::Rect& uv) override;

    std::vector<std::string> decoded;  // names of the streams made into textures
    struct TexturedRect {
        math::Rect rect;
        math::Color colour;
        render::ITexture* texture;
        math::Rect uv;
    };
    std::vector<TexturedRect> textured_rects;
};

}  // namespace rendertest
