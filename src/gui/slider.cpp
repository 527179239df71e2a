/*
 * Builds a horizontal slider from XML or from code, lays out its track, fill and optional thumb on
 * the window's centre line, and keeps the fill and thumb in step with the linked value. Load
 * centres the bars and insets them by half a thumb width, so the thumb's centre travels between
 * the inset ends. OnValueChanged sizes the fill and moves the thumb from the clamped value. A
 * press starts a drag, each move during it writes the unclamped value and runs on_change, and a
 * release ends it.
 */
#include "gui/slider.h"

#include <tinyxml.h>

#include <algorithm>

#include "gui/bar_fill.h"
#include "gui/root_window.h"
#include "gui/window_factory.h"
#include "render/irender.h"
#include "render/tile.h"

namespace gui {

namespace {

// A part's picture and the rectangle given on the same element.
struct Part {
    core::ptr<render::Tile> tile;
    math::Rect rect;
};

Part PartOf(const TiXmlElement* element) {
    if (element == nullptr) {
        // A missing element gives an empty Part, and its null tile tells Load to keep the current
        // picture.
        return {};
    }
    return {core::ptr<render::Tile>(new render::Tile(element)), math::Rect(element)};
}

// Keeps the size, puts the top-left corner there.
void PlaceAt(math::Rect* r, float left, float top) {
    r->MoveTo(left, top);
}

}  // namespace

Slider::Slider(const std::string& window_name, const math::Rect& window_rect,
               const core::ptr<render::Tile>& front, const core::ptr<render::Tile>& back)
    : DrawableWindow(window_name, window_rect), front_tile(front), back_tile(back) {
    if (front_tile) {
        front_uv = front_tile->uv;
        fill_uv = front_tile->uv;
    }
    fill_rect = rect;
    // The track of a slider from code spans the window, as one from XML
    // without a height does.
    back_rect = rect;
    enabled = true;
}

Slider::Slider(const TiXmlElement* element)
    : DrawableWindow(element), core::Context::Link(element) {
    Load(element);
}

Slider::~Slider() = default;

void Slider::Register() {
    WindowFactory::Instance()->Register("slider", &CreateFromElement<Slider>);
}

void Slider::Load(const TiXmlElement* element) {
    const Part front = PartOf(element->FirstChildElement("front"));
    if (front.tile) {
        front_tile = front.tile;
        front_uv = front.tile->uv;
        fill_uv = front.tile->uv;
        fill_rect = front.rect;
    }
    const Part back = PartOf(element->FirstChildElement("back"));
    if (back.tile) {
        back_tile = back.tile;
        back_rect = back.rect;
    }
    const Part thumb = PartOf(element->FirstChildElement("key"));
    if (thumb.tile) {
        has_thumb = true;
        thumb_tile = thumb.tile;
        thumb_rect = thumb.rect;
    }
    for (math::Rect* bar : {&fill_rect, &back_rect}) {
        // A bar without a height takes the whole window rect; each bar then gets the window's
        // width and is centred vertically, starting at the window's left edge.
        if (bar->Height() == 0.0f) {
            *bar = rect;
        }
        bar->right = bar->left + rect.Width();
        PlaceAt(bar, rect.left, rect.top + (rect.Height() - bar->Height()) * 0.5f);
    }
    const float thumb_width = ThumbWidth();
    // At this point fill_rect.right is the window's right edge, so the thumb is first centred
    // there; OnValueChanged at the end of Load moves it to the value.
    PlaceAt(&thumb_rect, fill_rect.right - thumb_width * 0.5f,
            rect.top + (rect.Height() - thumb_rect.Height()) * 0.5f);
    if (has_thumb) {
        for (math::Rect* bar : {&fill_rect, &back_rect}) {
            bar->left += thumb_width * 0.5f;
            bar->right -= thumb_width * 0.5f;
        }
    }
    dragging = false;
    enabled = true;
    OnValueChanged();
}

void Slider::OnValueChanged() {
    Refresh();
    const float value = std::clamp(GetValue().AsFloat(), 0.0f, 1.0f);
    const float thumb_width = ThumbWidth();
    // With the window at left 0 and 200 wide, a thumb 20 wide and a value of 0.5, the fill ends at
    // 10 + 180 × 0.5 = 100, which is where the thumb's centre goes.
    fill_rect.right = rect.left + thumb_width * 0.5f + (rect.Width() - thumb_width) * value;
    CutUvFromLeft(&fill_uv, front_uv, value);
    if (has_thumb) {
        PlaceAt(&thumb_rect, fill_rect.right - thumb_width * 0.5f,
                rect.top + (rect.Height() - thumb_rect.Height()) * 0.5f);
    }
}

void Slider::Update() {
    // The fill's left edge and top follow the window each frame; its right end is set only by
    // OnValueChanged.
    fill_rect.left = rect.left + ThumbWidth() * 0.5f;
    fill_rect.top = rect.top;
    Window::Update();
}

void Slider::Draw() {
    if (!BeginDraw()) {
        return;
    }
    if (device != nullptr) {
        device->SetFiltering(render::FilterMode::None);
        if (back_tile) {
            device->DrawTile(back_rect, *back_tile);
        }
        // The test uses the unclamped value, so a value dragged below 0 draws no fill.
        if (GetValue().AsFloat() > 0.0f) {
            DrawFill(*device, front_tile, fill_rect, fill_uv);
        }
        if (has_thumb) {
            device->DrawTile(thumb_rect, *thumb_tile);
        }
    }
    EndDraw();
}

bool Slider::ValueAt(float x, float* value) const {
    // With a window 200 wide and a thumb 20 wide the range is 180: x = 10 gives 0, x = 100 gives
    // 0.5 and x = 190 gives 1.
    const float range = rect.Width() - ThumbWidth();
    if (range <= 0.0f) {
        return false;
    }
    // Past the ends the value runs on below 0 and above 1; whoever applies
    // it keeps it in range, as the fill does.
    *value = (x - ThumbWidth() * 0.5f) / range;
    return true;
}

void Slider::EndDrag() {
    captures_mouse = false;
    dragging = false;
    RootWindow::Instance()->ReleaseCapture();
}

void Slider::OnEvent(const InputEvent& event) {
    switch (event.type) {
        case InputEvent::ButtonDown:
            dragging = true;
            captures_mouse = true;
            break;
        case InputEvent::MouseMove: {
            float value = 0.0f;
            // Each move during a drag writes the value even when it has not changed, and on_change
            // receives the same unclamped number.
            if (dragging && ValueAt(event.x, &value)) {
                SetValue(core::Value(value));
                CallHandlerFloat("on_change", value);
            }
            break;
        }
        case InputEvent::ButtonUp:
            if (dragging) {
                EndDrag();
            }
            break;
        case InputEvent::MouseLeave:
            dragging = false;
            break;
        default:
            break;
    }
}

}  // namespace gui
