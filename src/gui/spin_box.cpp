/*
 * Builds a spin box that steps an integer value with clicks on two squares at its ends and draws
 * the value as text between them. The XML constructor reads min, max and step, then sizes the
 * squares from the window rect and takes the font from the style. OnClick tests the point against
 * the squares and writes the new value. Draw rebuilds the text mesh only when the value's text
 * changes.
 */
#include "gui/spin_box.h"

#include <tinyxml.h>

#include "core/log.h"
#include "core/text_convert.h"
#include "gui/button_style.h"
#include "gui/window_factory.h"
#include "math/matrix4.h"
#include "render/ifont.h"
#include "render/irender.h"
#include "render/text_mesh.h"
#include "render/tile.h"

namespace gui {

namespace {

bool Inside(const math::Rect& r, const math::Vector2& p) {
    return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

}  // namespace

SpinBox::SpinBox(const std::string& window_name, const math::Rect& window_rect)
    : ClickableWindow(window_name, window_rect) {
    MakeSquares();
}

SpinBox::SpinBox(const TiXmlElement* element)
    : ClickableWindow(element), core::Context::Link(element) {
    const std::pair<const char*, int32_t*> bounds[] = {
        {"min", &min}, {"max", &max}, {"step", &step}};
    for (const auto& [attribute, bound] : bounds) {
        if (const char* text = element->Attribute(attribute)) {
            *bound = core::ParseInt(text);
        }
    }
    MakeSquares();
    // Without a text font, font stays empty and Draw never builds a mesh.
    if (style && style->text_font) {
        font = style->text_font;
    } else {
        core::Log::Instance()->Printf("SpinBox #%s: no font in its style, its value is not shown",
                                      name.c_str());
    }
}

SpinBox::~SpinBox() = default;

void SpinBox::Register() {
    WindowFactory::Instance()->Register("spinbox", &CreateFromElement<SpinBox>);
}

void SpinBox::MakeSquares() {
    const math::Color red("ff0000");
    down_tile = core::ptr<render::Tile>(new render::Tile());
    down_tile->SetColor(red);
    up_tile = core::ptr<render::Tile>(new render::Tile());
    up_tile->SetColor(red);
    const float w = rect.Width();
    const float h = rect.Height();
    // Each square is h by h, placed against the window's own origin: a window 100 by 20 gives the
    // down square 0..20 and the up square 80..100, both 0..20 high.
    down_rect = math::Rect(0.0f, 0.0f, h, h);
    up_rect = math::Rect(w - h, 0.0f, w, h);
}

void SpinBox::OnClick(const math::Vector2& point) {
    // In 64 bits no bound check overflows, whatever value a script set.
    const int64_t value = GetValue().AsInt32();
    int64_t next = value;
    if (Inside(up_rect, point)) {
        // With value 9, step 5 and max 12, the sum 14 goes past max, so next stays 9, and the
        // value, "$" and on_change are all still written with 9.
        if (value + step <= max) {
            next = value + step;
        }
    } else if (Inside(down_rect, point)) {
        if (value - step >= min) {
            next = value - step;
        }
    } else {
        // A click outside both squares changes nothing and runs no handler.
        return;
    }
    const auto result = static_cast<int32_t>(next);
    SetValue(core::Value(result));
    core::Context::Instance()->Set("$", core::Value(result));
    CallHandlerInt("on_change", result);
}

void SpinBox::Draw() {
    if (device == nullptr || !BeginDraw()) {
        return;
    }
    device->DrawTile(rect, render::Tile());
    device->PushWorld();
    device->MultiplyWorld(math::Matrix4::Translation(rect.left, rect.top, 0.0f));
    device->DrawTile(down_rect, *down_tile);
    device->DrawTile(up_rect, *up_tile);
    const std::string text = GetValue().ToString();
    // The mesh is cached against the shown text; an empty text or a missing font leaves it empty
    // until the text changes again.
    if (text != shown_text) {
        shown_text = text;
        text_mesh.reset();
        if (!text.empty() && font) {
            text_mesh = font->CreateText(text, 10, math::Color(0.0f, 0.0f, 0.0f, 1.0f));
        }
    }
    if (text_mesh) {
        device->PushWorld();
        device->MultiplyWorld(
            math::Matrix4::Translation((rect.Width() - text_mesh->width) / 2.0f, 0.0f, 0.0f));
        device->DrawVertexBuffer(text_mesh->vertices, text_mesh->texture.get());
        device->PopWorld();
    }
    device->PopWorld();
    EndDraw();
}

}  // namespace gui
