/*
 * Fills a name-to-tile map from an XML element, fetching the document through the shared XML cache
 * when given a name. Get returns a copy of a stored tile, while Find returns the shared pointer
 * itself, so changes made through Find are seen by later Get calls.
 */
#include "render/tile_map.h"

#include <tinyxml.h>

#include "io/xml_document.h"
#include "io/xml_document_cache.h"

namespace render {

TileMap::TileMap(const std::string& name) {
    const core::ptr<TiXmlDocument> document = io::XmlDocumentCache::Instance()->Get(name);
    // The parse-error check comes after the null test, because it dereferences the document.
    if (!document || io::LogXmlParseError("Error loading tilemap: ", *document)) {
        return;
    }
    Read(document->FirstChildElement("tilemap"));
}

TileMap::TileMap(const TiXmlElement* element) {
    Read(element);
}

void TileMap::Read(const TiXmlElement* element) {
    if (element == nullptr) {
        return;
    }
    for (const TiXmlElement* child = element->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
        const char* name = child->Attribute("name");
        // A null name attribute becomes the empty key, so every unnamed child overwrites the same
        // entry.
        tiles_[name != nullptr ? name : ""] = core::ptr<Tile>(new Tile(child));
    }
}

Tile TileMap::Get(const std::string& name) const {
    const auto found = tiles_.find(name);
    return found != tiles_.end() ? *found->second : Tile();
}

core::ptr<Tile> TileMap::Find(const std::string& name) const {
    const auto found = tiles_.find(name);
    return found != tiles_.end() ? found->second : core::ptr<Tile>();
}

}  // namespace render
