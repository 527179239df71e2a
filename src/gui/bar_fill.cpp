/*
 * Draws a bar's filled part: the front tile's texture, tinted with the tile's colour, over the
 * fill rect at the cut uv.
 */
#include "gui/bar_fill.h"

#include "render/irender.h"
#include "render/tile.h"

namespace gui {

void DrawFill(render::IRender& device, const core::ptr<render::Tile>& front,
              const math::Rect& fill_rect, const math::Rect& fill_uv) {
    // An empty front tile draws nothing as well.
    if (!front) {
        return;
    }
    const core::ptr<render::ITexture> texture = front->GetTexture();
    if (texture) {
        device.DrawTexturedRect(fill_rect, front->color, texture.get(), fill_uv);
    }
}

}  // namespace gui
