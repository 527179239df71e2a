/*
 * Builds a text window whose value is the text shown, exposed as the "text" property. The value
 * comes from a localised message key, from the element's inner text or from code. Load reads size,
 * alignment and font. Draw calls PrepareText, which rebuilds the mesh only when the value's text
 * changes, then resizes the window to the mesh and aligns it against anchor_rect.
 */
#include "gui/text.h"

#include <tinyxml.h>

#include "core/log.h"
#include "core/property.h"
#include "core/text_convert.h"
#include "gui/window_factory.h"
#include "i18n/localization.h"
#include "math/clamp.h"
#include "math/matrix4.h"
#include "render/font_manager.h"
#include "render/ifont.h"
#include "render/irender.h"
#include "render/text_align.h"
#include "render/text_mesh.h"

namespace gui {

Text::Text(const std::string& window_name, const math::Rect& window_rect, const std::string& text,
           const core::ptr<render::IFont>& text_font, float text_size, int32_t text_align)
    : DrawableWindow(window_name, window_rect),
      anchor_rect(window_rect),
      font(text_font),
      align(text_align),
      size(text_size) {
    RegisterProperty();
    SetValue(core::Value(text));
}

Text::Text(const TiXmlElement* element) : DrawableWindow(element), core::Context::Link(element) {
    Load(element);
}

Text::~Text() = default;

void Text::Register() {
    WindowFactory::Instance()->Register("text", &CreateFromElement<Text>);
}

void Text::RegisterProperty() {
    properties.Register("text", new core::Property<Text>(this, &Text::GetText, &Text::SetText));
}

void Text::SetMessage(const std::string& key) {
    SetValue(core::Value(core::Localization::Instance()->GetMessage(key)));
}

void Text::Load(const TiXmlElement* element) {
    RegisterProperty();
    // anchor_rect keeps the rect as laid out, because PrepareText overwrites rect with the mesh's
    // size on every rebuild.
    anchor_rect = rect;
    const char* size_text = element->Attribute("size");
    if (size_text != nullptr) {
        size = core::ParseFloat(size_text);
    }
    const char* key = element->Attribute("text");
    if (key != nullptr) {
        SetMessage(key);
    }
    align = render::ParseTextAlign(element->Attribute("align"));
    if (const char* font_name = element->Attribute("font")) {
        font = render::FontManager::Instance()->Get(font_name);
        // A font without its bitmap would lay out invisible glyphs: drawing
        // nothing at all says the same, and the log says why.
        if (!font || font->GetTexture() == nullptr) {
            font.reset();
            core::Log::Instance()->Printf("Text #%s: font %s did not load, its text is not shown",
                                          name.c_str(), font_name);
        }
    }
    // Without a size attribute, the font's line height is used as the size; with neither a size
    // nor a font, size keeps whatever value it already held.
    if (size_text == nullptr && font) {
        size = font->GetLineHeight();
    }
    const TiXmlNode* first = element->FirstChild();
    // Inner text is used only when there is no "text" attribute, and it too goes through the
    // localisation lookup as a key.
    if (key == nullptr && first != nullptr && first->ToText() != nullptr) {
        SetMessage(first->ValueStr());
    }
}

core::Value Text::GetText() {
    return GetValue();
}

void Text::SetText(const core::Value& value) {
    SetValue(value);
}

void Text::PrepareText() {
    const std::string text = GetValue().ToString();
    if (text == shown_text) {
        return;
    }
    shown_text = text;
    text_mesh.reset();
    // An empty text or no font leaves no mesh, and rect keeps the size of the last mesh built.
    if (text.empty() || !font) {
        return;
    }
    text_mesh = font->CreateText(text, math::ClampToInt32(size), color);
    // Each rebuild starts again from anchor_rect, so a longer or shorter text is aligned from the
    // same anchor rather than from the last mesh's rect.
    rect = anchor_rect;
    rect.SetSize(text_mesh->width, text_mesh->height);
    rect.MoveTo(render::AlignedStart(static_cast<render::TextAlign>(align), anchor_rect.left,
                                     text_mesh->width),
                anchor_rect.top);
}

void Text::Draw() {
    if (!BeginDraw()) {
        return;
    }
    PrepareText();
    if (text_mesh && device != nullptr) {
        device->PushWorld();
        device->MultiplyWorld(math::Matrix4::Translation(rect.left, rect.top, 0.0f));
        device->DrawVertexBuffer(text_mesh->vertices, text_mesh->texture.get());
        device->PopWorld();
    }
    EndDraw();
}

}  // namespace gui
