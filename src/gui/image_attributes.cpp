/*
 * Walks the pairs in the order given; two pairs naming the same slot leave the later texture in
 * place. Each tile is newly allocated, so slots never share one.
 */
#include "gui/image_attributes.h"

#include <tinyxml.h>

#include "render/tile.h"

namespace gui {

void LoadImageAttributes(const TiXmlElement* element, std::initializer_list<ImageAttribute> images) {
    for (const auto& [attribute, image] : images) {
        if (const char* texture = element->Attribute(attribute)) {
            *image = core::ptr<render::Tile>(new render::Tile(render::Tile::FromTextureName(texture)));
        }
    }
}

}  // namespace gui
