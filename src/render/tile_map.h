#pragma once

#include <map>
#include <string>

#include "core/ptr.h"
#include "render/tile.h"

class TiXmlElement;

namespace render {

// Named tiles read once from XML, such as the images of a board's layers.
class TileMap {
public:
    TileMap() = default;
    // The first top-level "tilemap" element of the XML resource. A missing
    // file, a parse error (logged) or no such element leaves the map empty.
    explicit TileMap(const std::string& name);
    // Every child element, whatever its tag, is a tile stored under its
    // attribute "name" (the empty name without one); a later child replaces
    // an earlier one of the same name.
    explicit TileMap(const TiXmlElement* element);

    // A copy of the named tile, or a white tile without texture.
    Tile Get(const std::string& name) const;
    // The stored tile itself; empty for a name the map lacks.
    core::ptr<Tile> Find(const std::string& name) const;

private:
    void Read(const TiXmlElement* element);

    std::map<std::string, core::ptr<Tile>> tiles_;
};

}  // namespace render
