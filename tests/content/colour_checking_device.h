#pragma once

#include <string>
#include <vector>

#include "support/world_tracking_render.h"

namespace contenttest {

// A device that writes down every colour it is handed whose channels leave
// (-1/255, 256/255): outside it a channel packs to a wrapped byte, another
// colour than the one meant. It looks at the colours of draws, the
// modulation they are drawn under and the vertex colours of the buffers it
// draws, when the buffers are memory vertex buffers.
class ColourCheckingDevice : public testsupport::WorldTrackingRender {
public:
    void DrawTriangle(const math::Vector2& p1, const math::Vector2& p2, const math::Vector2& p3,
                      const math::Color& colour) override;
    void FillRect(const math::Rect& rect, const math::Color& colour) override;
    void DrawTexturedRect(const math::Rect& rect, const math::Color& colour,
                          render::ITexture* texture, const math::Rect& uv) override;
    void DrawTile(const math::Rect& rect, const render::Tile& tile) override;
    void DrawQuad(const math::Vector2 corners[4], const math::Color& colour) override;
    void DrawTexturedQuad(const math::Vector2 corners[4], const math::Color& colour,
                          render::ITexture* texture, const math::Rect& uv) override;
    void DrawTileQuad(const math::Vector2 corners[4], const render::Tile& tile) override;
    void DrawDualTexturedQuad(const math::Rect& rect, const math::Color& colour1,
                              render::ITexture* texture1, const math::Rect& uv,
                              const math::Color& colour2, render::ITexture* texture2) override;
    void DrawVertexBuffer(render::IVertexBuffer* buffer, render::ITexture* texture) override;
    void DrawIndexed(render::IVertexBuffer* vertices, render::IIndexBuffer* indices,
                     render::ITexture* texture) override;
    void ModulateColor(const math::Color& colour) override;
    void ModulateAlpha(float factor) override;

    // The call and the colour of each stray, "DrawTile 1.2 1 1 1"; a test
    // takes them and the list starts again.
    std::vector<std::string> TakeStrayColours();

private:
    void Check(const char* call, const math::Color& colour);
    void CheckVertices(const char* call, render::IVertexBuffer* buffer);

    std::vector<std::string> strays_;
};

}  // namespace contenttest
