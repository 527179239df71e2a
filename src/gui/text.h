#pragma once

#include <cstdint>
#include <string>

#include "core/context.h"
#include "core/ptr.h"
#include "gui/drawable_window.h"
#include "math/rect.h"

namespace render {
class IFont;
struct TextMesh;
}  // namespace render

namespace gui {

// A one-line label in a bitmap font. Its text is the value of its link, so
// it can follow a shared key ("value_key"), or take a localized message
// from XML, a script (the property "text") or code. The line is laid out
// again only when the value's text changes; the window's rect then takes
// the line's size, aligned on the rect it was loaded with.
class Text : public DrawableWindow, public core::Context::Link {
public:
    enum Align : int32_t {
        Left = 0,
        Right = 1,   // the loaded left edge becomes the text's right end
        Center = 2,  // the loaded left edge becomes the text's middle
    };

    Text(const std::string& window_name, const math::Rect& window_rect, const std::string& text,
         const core::ptr<render::IFont>& text_font, float text_size, int32_t text_align);
    // The base vocabulary and the colour, the link, then Load.
    explicit Text(const TiXmlElement* element);
    ~Text() override;
    static void Register();

    // "size", "text" (a message key), "align", "font" and, without "text",
    // the element's own text as a message key. Without "size" the size is
    // the font's line height. A font that does not load is logged once.
    void Load(const TiXmlElement* element);

    // The property "text".
    core::Value GetText();
    void SetText(const core::Value& value);

    void Draw() override;

    math::Rect anchor_rect;
    // Empty, or a font that loaded with its bitmap.
    core::ptr<render::IFont> font;
    int32_t align = Left;
    float size = 0.0f;
    core::ptr<render::TextMesh> text_mesh;
    std::string shown_text;

protected:
    // Lays the line out anew when the value's text differs from the shown
    // one; an empty text keeps the last layout's rect.
    void PrepareText();

private:
    void RegisterProperty();
    void SetMessage(const std::string& key);
};

}  // namespace gui
