#pragma once

#include <initializer_list>
#include <utility>

#include "core/ptr.h"

class TiXmlElement;

namespace render {
class Tile;
}

namespace gui {

// An attribute that names a texture, and the image it fills.
using ImageAttribute = std::pair<const char*, core::ptr<render::Tile>*>;

// Each attribute present replaces its image with the whole texture of that
// name in white, through the texture registry; absent ones leave theirs.
void LoadImageAttributes(const TiXmlElement* element, std::initializer_list<ImageAttribute> images);

}  // namespace gui
