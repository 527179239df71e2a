/*
 * Breaks a localized text into lines that fit the box's width, then draws them one under another.
 * Load reads the attributes, the message and the font, then calls Wrap. Wrap hands each finished
 * line to AddLine, which builds its mesh and its aligned left edge, so lines and line_starts
 * always grow together. Draw walks both lists by the same index.
 */
#include "gui/text_box.h"

#include <tinyxml.h>

#include "core/strings.h"
#include "core/text_convert.h"
#include "gui/widget_font.h"
#include "gui/window_factory.h"
#include "i18n/localization.h"
#include "math/matrix4.h"
#include "render/ifont.h"
#include "render/irender.h"
#include "render/text_mesh.h"

namespace gui {

TextBox::TextBox(const TiXmlElement* element) : DrawableWindow(element) {
    Load(element);
}

TextBox::~TextBox() = default;

void TextBox::Register() {
    WindowFactory::Instance()->Register("textbox", &CreateFromElement<TextBox>);
}

void TextBox::Load(const TiXmlElement* element) {
    // Reset before the attribute is read, so a reload without "linespace" goes back to 30.
    linespace = 30.0f;
    if (const char* value = element->Attribute("size")) {
        size = core::ParseFloat(value);
    }
    if (const char* value = element->Attribute("linespace")) {
        linespace = core::ParseFloat(value);
    }
    const char* key = element->Attribute("text");
    const core::Localization* language = core::Localization::Instance();
    if (key != nullptr) {
        text = language->GetMessage(key);
    }
    align = render::ParseTextAlign(element->Attribute("align"));
    font = LoadWidgetFont(*this, element, "TextBox", "");
    // The element's own text is used as a message key only when there is no "text" attribute.
    if (key == nullptr && element->GetText() != nullptr) {
        text = language->GetMessage(element->GetText());
    }
    // Wraps against the rect as loaded; a later change of rect or text needs another call to Wrap.
    Wrap();
}

void TextBox::AddLine(const std::string& line) {
    lines.push_back(font->CreateText(line, 1, color));
    // The trailing blank every line keeps takes no part in its placement.
    const float width = font->GetTextWidth(line.substr(0, line.size() - 1));
    const float box = rect.Width();
    // The anchor inside the box: for a box 200 wide, Right gives 200, Center gives 100 and Left
    // gives 0. AlignedStart then places a line of that width against the anchor.
    const float x = align == render::Right ? box : align == render::Center ? box * 0.5f : 0.0f;
    line_starts.push_back(render::AlignedStart(align, x, width));
}

void TextBox::Wrap() {
    lines.clear();
    line_starts.clear();
    // Without a usable font the box keeps no lines, and Draw returns early.
    if (!font) {
        return;
    }
    const float width = rect.Width();
    std::string line;
    for (const std::string& word : core::SplitString(text, " ", 0)) {
        // The tested string is the line with its trailing blank, one more blank, then the word.
        const bool too_wide = font->GetTextWidth(line + " " + word) > width;
        if (too_wide && !line.empty()) {
            AddLine(line);
            line = word + " ";
        } else if (too_wide) {
            line = word + " ";
        } else {
            line += word + " ";
        }
    }
    // The last, unfinished line; it is empty only when the text gave no words.
    if (!line.empty()) {
        AddLine(line);
    }
}

void TextBox::Draw() {
    if (!font || device == nullptr || !BeginDraw()) {
        return;
    }
    device->PushWorld();
    device->MultiplyWorld(math::Matrix4::Translation(rect.left, rect.top, 0.0f));
    device->SetFiltering(render::FilterMode::Point);
    for (size_t i = 0; i < lines.size(); ++i) {
        device->PushWorld();
        device->MultiplyWorld(math::Matrix4::Translation(line_starts[i], 0.0f, 0.0f));
        device->DrawVertexBuffer(lines[i]->vertices, lines[i]->texture.get());
        device->PopWorld();
        // Added after PopWorld, so the offsets build up: line i is drawn i times linespace below
        // the top.
        device->MultiplyWorld(math::Matrix4::Translation(0.0f, linespace, 0.0f));
    }
    device->PopWorld();
    EndDraw();
}

}  // namespace gui
