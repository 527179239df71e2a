#pragma once

#include <cstdint>

#include "math/rect.h"
#include "render/itexture.h"
#include "math/vector2.h"

namespace render {

// What drawing binds for a texture, and where its image lies in that GL
// texture: coordinates map as origin + scale * uv. A page region binds its
// page and maps into its region; a standalone texture binds itself with the
// identity map (callers scale by MaxU and MaxV first). Name 0: nothing to bind.
struct TextureBindingGL {
    uint32_t name = 0;
    math::Vector2 origin{0.0f, 0.0f};
    math::Vector2 scale{1.0f, 1.0f};

    math::Vector2 Map(const math::Vector2& uv) const {
        return math::Vector2(origin.x + scale.x * uv.x, origin.y + scale.y * uv.y);
    }
    math::Rect MapRect(const math::Rect& uv) const {
        const math::Vector2 a = Map(math::Vector2(uv.left, uv.top));
        const math::Vector2 b = Map(math::Vector2(uv.right, uv.bottom));
        return math::Rect(a.x, a.y, b.x, b.y);
    }
};

// Null, or a texture without a GL texture, gives name 0.
TextureBindingGL BindingOf(const ITexture* texture);

// Only the name of BindingOf, for drawing.
inline uint32_t DeviceTextureOf(const ITexture* texture) {
    return texture == nullptr ? 0 : texture->GetDeviceTexture();
}

}  // namespace render
