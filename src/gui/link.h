#pragma once

#include <string>

#include "core/ptr.h"
#include "gui/clickable_window.h"
#include "render/text_align.h"

namespace render {
class IFont;
struct TextMesh;
}  // namespace render

namespace gui {

// A clickable one-line caption whose colour follows the click state: the
// window colour, "color_active" under the pointer, "color_pressed" while
// the left button holds it. The window takes the caption's size, placed by
// "align" on the loaded left edge; a completed click runs "on_click".
class Link : public ClickableWindow {
public:
    // The base vocabulary and the colour, then Load.
    explicit Link(const TiXmlElement* element);
    ~Link() override;
    static void Register();

    // "size", "text" (or the element's own text, as written), "align",
    // "color_active", "color_pressed" and "font"; without "font" the
    // style's text font or sans_20.xml, without "size" the font's line
    // height. The three captions are made here, once.
    void Load(const TiXmlElement* element);

    void Draw() override;

    core::ptr<render::IFont> font;
    core::ptr<render::TextMesh> caption;
    core::ptr<render::TextMesh> active_caption;
    core::ptr<render::TextMesh> pressed_caption;
    render::TextAlign align = render::Left;
    float size = 0.0f;
};

}  // namespace gui
