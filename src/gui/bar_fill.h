#pragma once

#include "core/ptr.h"
#include "math/rect.h"

namespace render {
class IRender;
class Tile;
}  // namespace render

namespace gui {

// The uv of a bar's front picture filled to a fraction from its left edge:
// the picture is cut, not stretched, so the fill shows its left part.
inline void CutUvFromLeft(math::Rect* fill_uv, const math::Rect& front_uv, float fraction) {
    fill_uv->right = fill_uv->left + front_uv.Width() * fraction;
}

// Draws the front picture's uv part over the fill; nothing when the picture
// has no texture, since a cut of a plain rectangle would stretch anyway.
void DrawFill(render::IRender& device, const core::ptr<render::Tile>& front,
              const math::Rect& fill_rect, const math::Rect& fill_uv);

}  // namespace gui
