#pragma once

#include <string>

#include "core/ptr.h"
#include "math/color.h"
#include "math/rect.h"

class TiXmlElement;

namespace render {

class ITexture;

// What to draw: a texture, the part of it to show and a tint. Tiles are small
// values copied freely; copies share the texture. Particles derive from it,
// so it stays free of virtual operations.
class Tile {
public:
    // Uv (0, 0, 1, 1), white, no texture: drawn as a plain white rectangle.
    Tile() = default;
    explicit Tile(const core::ptr<ITexture>& texture);
    Tile(const core::ptr<ITexture>& texture, const math::Rect& uv_rect);
    Tile(const core::ptr<ITexture>& texture, const math::Color& tint);
    Tile(const core::ptr<ITexture>& texture, const math::Rect& uv_rect, const math::Color& tint);
    // The attributes "color" (hex) and "texture" (a name for the texture
    // registry) and the first child "rect"; each missing item keeps its default.
    explicit Tile(const TiXmlElement* element);
    // The whole texture of that name from the texture registry, in white.
    static Tile FromTextureName(const std::string& name);

    void SetTexture(const core::ptr<ITexture>& texture) { texture_ = texture; }
    void SetColor(const math::Color& tint) { color = tint; }
    // Empty when the tile has no texture, also when the one it named could
    // not be loaded: such a tile draws as a plain rectangle in its colour.
    core::ptr<ITexture> GetTexture() const { return texture_; }

    // The part of the image to show, (0, 0) top left to (1, 1) bottom right.
    math::Rect uv = math::Rect::Unit;
    math::Color color{1.0f, 1.0f, 1.0f, 1.0f};

private:
    void LoadTexture(const std::string& name);

    core::ptr<ITexture> texture_;
};

}  // namespace render
