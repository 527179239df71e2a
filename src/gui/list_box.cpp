/*
 * Builds each line's two text meshes once, when the line is added, then maps pointer heights to
 * line indices to track the hovered and selected lines, and draws the lines top to bottom. LineAt
 * is the one place that turns a y into an index, and Draw lays the lines out in the same bands. A
 * released button stores selected_line first, then calls OnSelectionChanged, then "on_change".
 * Removing a line shifts every later line up by one.
 */
#include "gui/list_box.h"

#include <tinyxml.h>

#include <algorithm>
#include <cmath>

#include "core/text_convert.h"
#include "gui/widget_font.h"
#include "gui/window_factory.h"
#include "math/clamp.h"
#include "math/matrix4.h"
#include "render/ifont.h"
#include "render/irender.h"
#include "render/text_mesh.h"

namespace gui {

// A list built in code starts enabled and clipped, with white lines and red highlighted ones; the
// font and line height are used as given.
ListBox::ListBox(const std::string& window_name, const math::Rect& window_rect,
                 const core::ptr<render::IFont>& line_font, float line_height)
    : DrawableWindow(window_name, window_rect),
      font(line_font),
      size(line_height),
      color(1.0f, 1.0f, 1.0f, 1.0f),
      sel_color(1.0f, 0.0f, 0.0f, 1.0f) {
    enabled = true;
    clip = true;
}

ListBox::ListBox(const TiXmlElement* element)
    : DrawableWindow(element), core::Context::Link(element) {
    Load(element);
}

ListBox::~ListBox() = default;

void ListBox::Register() {
    WindowFactory::Instance()->Register("listbox", &CreateFromElement<ListBox>);
}

void ListBox::Load(const TiXmlElement* element) {
    hover_line = -1;
    enabled = true;
    clip = true;
    font = LoadWidgetFont(*this, element, "ListBox", "sans_20.xml");
    // An explicit "size" wins, then the font's line height; with neither, size keeps its earlier
    // value (0 on a new list), and LineAt then finds no line.
    const char* height = element->Attribute("size");
    if (height != nullptr) {
        size = core::ParseFloat(height);
    } else if (font) {
        size = font->GetLineHeight();
    }
    const std::pair<const char*, math::Color*> colours[] = {
        {"color", &color}, {"sel_color", &sel_color}, {"mark_color", &mark_color}};
    // The default mark colour is set before the loop so that an attribute can replace it; color
    // and sel_color keep their earlier values when their attribute is absent.
    mark_color = math::Color("ad64b0");
    for (const auto& [attribute, colour] : colours) {
        if (const char* hex = element->Attribute(attribute)) {
            *colour = math::Color(hex);
        }
    }
}

void ListBox::AddItem(const std::string& text) {
    Item item{text, {}, {}};
    if (font) {
        const int32_t text_size = math::ClampToInt32(size);
        item.normal = font->CreateText(text, text_size, color);
        item.selected = font->CreateText(text, text_size, sel_color);
    }
    // The meshes carry the colours current at this moment, so changing color or sel_color later
    // leaves the lines already added as they were.
    items.push_back(item);
}

void ListBox::Clear() {
    items.clear();
    selected_line = -1;
    hover_line = -1;
}

void ListBox::SelectText(const std::string& text) {
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&text](const Item& item) { return item.text == text; });
    if (found != items.end()) {
        selected_line = static_cast<int32_t>(found - items.begin());
    }
}

void ListBox::RemoveText(const std::string& text) {
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&text](const Item& item) { return item.text == text; });
    if (found != items.end()) {
        items.erase(found);
    }
}

void ListBox::RemoveAt(int32_t index) {
    if (IsLine(index)) {
        items.erase(items.begin() + index);
    }
}

void ListBox::RemoveSelected() {
    RemoveAt(selected_line);
}

bool ListBox::IsLine(int32_t line) const {
    // A negative index, including the -1 for no line, fails the first test before the cast to
    // size_t could turn it into a huge value.
    return line >= 0 && static_cast<size_t>(line) < items.size();
}

int32_t ListBox::LineAt(float y) const {
    // The negated test also rejects NaN; a zero or negative height would divide by zero or reverse
    // the bands.
    if (!(size > 0.0f)) {
        return -1;
    }
    // With top 100 and size 20: y 110 gives ceil(0.5) - 1 = 0; y 120 gives 0, because a line owns
    // its bottom edge; y 121 gives 1; y 100 gives -1.
    const double line = std::ceil((static_cast<double>(y) - rect.top) / size) - 1.0;
    if (!(line >= 0.0) || line >= static_cast<double>(items.size())) {
        return -1;
    }
    return static_cast<int32_t>(line);
}

void ListBox::OnEvent(const InputEvent& event) {
    switch (event.type) {
        case InputEvent::MouseMove:
            hover_line = LineAt(event.y);
            break;
        case InputEvent::ButtonUp: {
            const int32_t line = LineAt(event.y);
            // A release off every line keeps the earlier selection and runs no handler.
            if (line < 0) {
                break;
            }
            selected_line = line;
            OnSelectionChanged();
            // The subclass may have rebuilt the lines, and the line it
            // selected then may be gone.
            if (IsLine(selected_line)) {
                CallHandlerString("on_change", items[static_cast<size_t>(selected_line)].text);
            }
            break;
        }
        case InputEvent::MouseLeave:
            hover_line = -1;
            break;
        default:
            break;
    }
}

void ListBox::Draw() {
    // Without a font or device nothing is drawn; EndDraw is reached only after BeginDraw has
    // succeeded.
    if (!font || device == nullptr || !BeginDraw()) {
        return;
    }
    const math::Rect bar(0.0f, 0.0f, rect.Width(), size);
    float y = 0.0f;
    for (size_t i = 0; i < items.size(); ++i) {
        const auto line = static_cast<int32_t>(i);
        device->PushWorld();
        // Line i is moved to rect.top + i * size, the same bands LineAt uses; lines past the
        // bottom edge are still drawn here.
        device->MultiplyWorld(math::Matrix4::Translation(rect.left, rect.top + y, 0.0f));
        // The bar goes first so that the line's text is drawn over it.
        if (line == selected_line) {
            device->FillRect(bar, mark_color);
        }
        const core::ptr<render::TextMesh>& shown =
            line == selected_line || line == hover_line ? items[i].selected : items[i].normal;
        if (shown) {
            device->DrawVertexBuffer(shown->vertices, shown->texture.get());
        }
        // Popping undoes this line's translation, so the offsets of earlier lines do not add up.
        device->PopWorld();
        y += size;
    }
    EndDraw();
}

}  // namespace gui
