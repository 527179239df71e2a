#pragma once

#include <string>
#include <vector>

#include "core/ptr.h"
#include "gui/drawable_window.h"
#include "render/render_modes.h"
#include "render/tiled_image.h"

namespace render {
class ITexture;
class Tile;
}  // namespace render

namespace gui {

// A picture stretched over the window: one tile, or the part of an atlas
// (a picture stored as a grid of tiles) that the tile's uv names. It draws
// with a texture filter of its own and restores the device's afterwards.
// Scripts swap the picture through the write-only property "texture".
class Image : public DrawableWindow {
public:
    Image(const std::string& window_name, const math::Rect& window_rect,
          const core::ptr<render::ITexture>& texture);
    Image(const std::string& window_name, const math::Rect& window_rect,
          const render::Tile& image_tile);
    explicit Image(const TiXmlElement* element);
    static void Register();

    // The tile from the element ("texture", "color", child "rect"),
    // "filtering", the style's tile and size, then "atlas".
    void Load(const TiXmlElement* element);

    // The property "texture": reads as UNSET; a write shows the whole
    // texture of that name in white.
    core::Value GetTextureName();
    void SetTextureName(const core::Value& value);
    // Keeps the tile's uv and colour.
    void SetTexture(const core::ptr<render::ITexture>& texture);

    void Draw() override;

    core::ptr<render::Tile> tile;
    render::FilterMode filtering = render::FilterMode::None;
    bool use_atlas = false;
    core::ptr<render::TiledImage> atlas;
    std::vector<render::TiledImage::Piece> pieces;

private:
    void RegisterProperty();
};

}  // namespace gui
