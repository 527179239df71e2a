#pragma once

#include <cstdint>

#include "core/ptr.h"
#include "math/color.h"
#include "math/vector2.h"

class TiXmlElement;

namespace render {
class IFont;
class Tile;
}  // namespace render

namespace gui {

// A button look read from a style file and shared by every window that
// names the file: a size, a background per click state and for the disabled
// window, a shadow, a caption font with a colour and an offset per state, and
// two fade times. The style never draws; buttons and images read it.
class ButtonStyle {
public:
    ButtonStyle() = default;
    // Every child of the "style" element sets the field of its tag, in
    // document order; then the state colours and offsets whose elements were
    // not given take the plain ones. An element without its value counts as
    // not given.
    static core::ptr<ButtonStyle> FromElement(const TiXmlElement* element);

    math::Vector2 size;
    core::ptr<render::Tile> tile;
    core::ptr<render::Tile> tile_active;
    core::ptr<render::Tile> tile_pressed;
    core::ptr<render::Tile> tile_disabled;
    math::Color text_color;
    math::Color text_color_active;
    math::Color text_color_pressed;
    math::Color text_color_disabled;
    core::ptr<render::IFont> text_font;
    math::Vector2 text_adjust;
    math::Vector2 text_adjust_active;
    math::Vector2 text_adjust_pressed;
    math::Vector2 text_adjust_disabled;
    core::ptr<render::Tile> shadow;
    uint32_t switch_time1 = 0;
    uint32_t switch_time2 = 0;
};

}  // namespace gui
