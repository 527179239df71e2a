#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/colour_checking_device.h"
#include "math/matrix4.h"

namespace contenttest {

// A device that knows the size of every picture it is asked to load and
// writes down each textured rectangle that does not show its part of the
// picture one texel to a pixel: stretched or squeezed, by the rectangle or
// by the world transform it is drawn under. A picture tiled over a larger
// rectangle (uv beyond 0..1) is shown at its size and passes.
class ScaleCheckingDevice : public ColourCheckingDevice {
public:
    render::ITexture* LoadTexture(const core::ptr<io::IStream>& stream) override;
    void PushWorld() override;
    void PopWorld() override;
    void SetWorld(const math::Matrix4& m) override;
    void MultiplyWorld(const math::Matrix4& m) override;
    void DrawTexturedRect(const math::Rect& rect, const math::Color& colour,
                          render::ITexture* texture, const math::Rect& uv) override;
    void DrawTile(const math::Rect& rect, const render::Tile& tile) override;

    // Each picture drawn at another scale, once, with the size it was
    // shown at, "data/gfx/gui/plaque.png 180 x 40 shown at 272 x 40"; a test
    // takes them and the list starts again.
    std::vector<std::string> TakeScaledPictures();

private:
    struct Picture {
        std::string name;
        int32_t width = 0;
        int32_t height = 0;
    };

    void Check(const math::Rect& rect, const render::ITexture* texture, const math::Rect& uv);

    std::map<const render::ITexture*, Picture> pictures_;
    math::Matrix4 world_;
    std::vector<math::Matrix4> saved_worlds_;
    std::vector<std::string> scaled_;
};

}  // namespace contenttest
