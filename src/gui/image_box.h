#pragma once

#include <map>
#include <string>

#include "core/context.h"
#include "core/ptr.h"
#include "gui/drawable_window.h"

namespace render {
class Tile;
}

namespace gui {

// One of a set of keyed pictures, chosen by the text of a shared value
// ("value_key"): every value stored under the key shows the picture of that
// key; a value naming no picture leaves the one shown.
class ImageBox : public DrawableWindow, public core::Context::Link {
public:
    ImageBox(const std::string& window_name, const math::Rect& window_rect);
    // The base vocabulary and the colour, the link, then Load.
    explicit ImageBox(const TiXmlElement* element);
    ~ImageBox() override;
    static void Register();

    // One picture per "image" child (its "key", "texture", "color" and
    // "rect"), a later key replacing an earlier one; an image without a key
    // is logged and skipped. Then the picture of the value now stored.
    void Load(const TiXmlElement* element);

    void OnValueChanged() override;
    void Draw() override;

    std::map<std::string, core::ptr<render::Tile>> images;
    core::ptr<render::Tile> current;
};

}  // namespace gui
