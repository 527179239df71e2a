#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/colour_checking_device.h"
#include "math/vector2.h"

namespace contenttest {

// A device that knows the size of every picture it is asked to load and
// writes down each textured rectangle, and each triangle of a memory vertex
// buffer, that does not show its part of the picture one texel to a pixel:
// stretched, squeezed or turned, by its corners or by the world transform it
// is drawn under. A picture tiled over a larger rectangle (uv beyond 0..1)
// is shown at its size and passes. Indexed meshes bend their pictures on
// purpose and are not looked at.
class ScaleCheckingDevice : public ColourCheckingDevice {
public:
    render::ITexture* LoadTexture(const core::ptr<io::IStream>& stream) override;
    void DrawTexturedRect(const math::Rect& rect, const math::Color& colour,
                          render::ITexture* texture, const math::Rect& uv) override;
    void DrawTile(const math::Rect& rect, const render::Tile& tile) override;
    void DrawVertexBuffer(render::IVertexBuffer* buffer, render::ITexture* texture) override;

    // Each picture drawn at another scale, once for each scale, with its
    // size and the scale across and down, "data/gfx/gui/plaque.png 180 x 40
    // scaled 1.51111 x 1"; a test takes them and the list starts again.
    std::vector<std::string> TakeScaledPictures();

private:
    struct Picture {
        std::string name;
        int32_t width = 0;
        int32_t height = 0;
    };

    void Check(const math::Rect& rect, const render::ITexture* texture, const math::Rect& uv);
    void CheckTriangle(const Picture& picture, const math::Vector2 at[3],
                       const math::Vector2 uv[3]);
    void Note(const Picture& picture, const std::string& how);

    std::map<const render::ITexture*, Picture> pictures_;
    std::vector<std::string> scaled_;
};

}  // namespace contenttest
