/*
 * Load reads the size, text, alignment, colours and font. It builds three captions, in the window
 * colour, the active colour and the pressed colour. It then shrinks the rect to the caption's
 * size, positioned from the loaded left edge by the alignment. Draw picks the caption that matches
 * the click state and draws it at the rect's top-left corner.
 */
#include "gui/link.h"

#include <tinyxml.h>

#include "core/text_convert.h"
#include "gui/widget_font.h"
#include "gui/window_factory.h"
#include "math/clamp.h"
#include "math/matrix4.h"
#include "render/ifont.h"
#include "render/irender.h"
#include "render/text_mesh.h"

namespace gui {

Link::Link(const TiXmlElement* element) : ClickableWindow(element) {
    Load(element);
}

Link::~Link() = default;

void Link::Register() {
    WindowFactory::Instance()->Register("link", &CreateFromElement<Link>);
}

void Link::Load(const TiXmlElement* element) {
    // The pointer is kept so that the font's line height can be used later when no size was given.
    const char* size_text = element->Attribute("size");
    if (size_text != nullptr) {
        size = core::ParseFloat(size_text);
    }
    std::string text;
    if (const char* attribute = element->Attribute("text")) {
        text = attribute;
    } else if (element->GetText() != nullptr) {
        text = element->GetText();
    }
    align = render::ParseTextAlign(element->Attribute("align"));
    // Active and pressed default to the window colour already loaded by DrawableWindow.
    math::Color color_active = color;
    math::Color color_pressed = color;
    if (const char* hex = element->Attribute("color_active")) {
        color_active = math::Color(hex);
    }
    if (const char* hex = element->Attribute("color_pressed")) {
        color_pressed = math::Color(hex);
    }
    font = LoadWidgetFont(*this, element, "Link", "sans_20.xml");
    float width = 0.0f;
    float height = 0.0f;
    if (font) {
        if (size_text == nullptr) {
            size = font->GetLineHeight();
        }
        // The float size goes through ClampToInt32 because CreateText takes an integer size.
        const int32_t text_size = math::ClampToInt32(size);
        caption = font->CreateText(text, text_size, color);
        active_caption = font->CreateText(text, text_size, color_active);
        pressed_caption = font->CreateText(text, text_size, color_pressed);
        width = caption->width;
        height = caption->height;
    }
    // The loaded position is saved before the rect is replaced.
    const float left = rect.left;
    const float top = rect.top;
    rect = math::Rect(0.0f, 0.0f, width, height);
    // Without a font, the width and height stay 0 and the rect collapses to a point at the aligned
    // position.
    rect.MoveTo(render::AlignedStart(align, left, width), top);
}

void Link::Draw() {
    // Without a font no captions exist, so nothing is drawn.
    if (!font || device == nullptr || !BeginDraw()) {
        return;
    }
    // Any state other than Active or Pressed shows the plain caption.
    const core::ptr<render::TextMesh>& shown = state == Active    ? active_caption
                                               : state == Pressed ? pressed_caption
                                                                  : caption;
    device->PushWorld();
    device->MultiplyWorld(math::Matrix4::Translation(rect.left, rect.top, 0.0f));
    if (shown) {
        device->DrawVertexBuffer(shown->vertices, shown->texture.get());
    }
    device->PopWorld();
    EndDraw();
}

}  // namespace gui
