/*
 * Builds tiles from a texture pointer, from XML, or from a texture name. Named textures are
 * fetched through TextureManager::Get, so tiles naming the same cached texture share one object.
 */
#include "render/tile.h"

#include <tinyxml.h>

#include "render/texture_manager.h"

namespace render {

Tile::Tile(const core::ptr<ITexture>& texture) : texture_(texture) {}

Tile::Tile(const core::ptr<ITexture>& texture, const math::Rect& uv_rect)
    : uv(uv_rect), texture_(texture) {}

Tile::Tile(const core::ptr<ITexture>& texture, const math::Color& tint)
    : color(tint), texture_(texture) {}

Tile::Tile(const core::ptr<ITexture>& texture, const math::Rect& uv_rect, const math::Color& tint)
    : uv(uv_rect), color(tint), texture_(texture) {}

Tile::Tile(const TiXmlElement* element) {
    if (element == nullptr) {
        return;
    }
    if (const char* hex = element->Attribute("color")) {
        color = math::Color(hex);
    }
    if (const char* name = element->Attribute("texture")) {
        LoadTexture(name);
    }
    // Only the first "rect" child is read; any later ones are ignored.
    if (const TiXmlElement* rect = element->FirstChildElement("rect")) {
        uv = math::Rect(rect);
    }
}

Tile Tile::FromTextureName(const std::string& name) {
    Tile tile;
    tile.LoadTexture(name);
    return tile;
}

void Tile::LoadTexture(const std::string& name) {
    // A failed load stores the empty pointer Get returns, replacing any texture the tile held
    // before.
    texture_ = TextureManager::Instance()->Get(name);
}

}  // namespace render
