/*
 * Shows a bound fraction as a bar by cutting a fill rectangle and its texture range to that
 * fraction. OnValueChanged either lays the new value out at once or starts an animation that
 * Update advances from the fraction now shown. Update also keeps the optional effect on the fill's
 * edge, and Draw paints background, fill, shadow and effect in that order. Load sets up every
 * field and lays out the bound value directly, so the fill is right from the first frame.
 */
#include "gui/progress.h"

#include <tinyxml.h>

#include <algorithm>
#include <cmath>

#include "core/clock.h"
#include "core/text_convert.h"
#include "effects/effect.h"
#include "gui/bar_fill.h"
#include "gui/window_factory.h"
#include "render/irender.h"
#include "render/tile.h"

namespace gui {

namespace {

// A change this small from the value under way moves nothing.
constexpr float kSettled = 0.01f;
// Animation times up to this many milliseconds jump instead.
constexpr float kLongestJump = 2.0f;

core::ptr<render::Tile> TileOf(const TiXmlElement* element) {
    return element == nullptr ? core::ptr<render::Tile>()
                              : core::ptr<render::Tile>(new render::Tile(element));
}

}  // namespace

Progress::Progress(const std::string& window_name, const math::Rect& window_rect)
    : DrawableWindow(window_name, window_rect), vertical(rect.Height() > rect.Width()) {}

Progress::Progress(const TiXmlElement* element)
    : DrawableWindow(element), core::Context::Link(element) {
    Load(element);
}

Progress::~Progress() = default;

void Progress::Register() {
    WindowFactory::Instance()->Register("progress", &CreateFromElement<Progress>);
}

void Progress::Load(const TiXmlElement* element) {
    vertical = rect.Height() > rect.Width();
    back_tile = TileOf(element->FirstChildElement("back"));
    front_tile = TileOf(element->FirstChildElement("front"));
    if (front_tile) {
        // front_uv keeps the full picture's range and fill_uv is the copy that gets cut, so every
        // fraction is measured against the full range.
        front_uv = front_tile->uv;
        fill_uv = front_tile->uv;
    }
    shadow_tile = TileOf(element->FirstChildElement("shadow"));
    animating = false;
    // The fill starts as the whole window; LayOutFill then moves only its top or its right edge.
    fill_rect = rect;
    animation_time = 1.0f;
    if (const char* text = element->Attribute("animation_time")) {
        animation_time = core::ParseFloat(text);
    }
    if (const TiXmlElement* effect = element->FirstChildElement("effect")) {
        const char* file = effect->Attribute("filename");
        const core::ptr<effects::Effect> loaded =
            file != nullptr ? effects::Effect::FromFile(file) : effects::Effect::FromElement(effect);
        // The list updates and draws the effect, and edge_effect keeps a handle to it so Update
        // can move it.
        edge_effect = effect_list.AddTracked(loaded);
        has_effect = true;
    }
    // The bar shows its value from its first frame: no fill-in animation at load.
    Refresh();
    shown_value = BoundFraction();
    from_value = shown_value;
    target_value = shown_value;
    LayOutFill(shown_value);
}

float Progress::BoundFraction() const {
    return std::clamp(GetValue().AsFloat(), 0.0f, 1.0f);
}

void Progress::OnValueChanged() {
    Refresh();
    const float value = BoundFraction();
    // Times of 2 ms or less lay the value out at once. Otherwise a change within 0.01 of the
    // current target is ignored, and a larger one restarts from shown_value, so the bar never
    // jumps back to an old start.
    if (animation_time > kLongestJump) {
        if (std::fabs(value - target_value) > kSettled) {
            from_value = shown_value;
            target_value = value;
            start_time = core::Clock::Instance()->Now();
            animating = true;
        }
        return;
    }
    shown_value = value;
    LayOutFill(value);
}

void Progress::LayOutFill(float fraction) {
    if (vertical) {
        // With rect top 100, bottom 300 and fraction 0.25, the fill's top is 300 - 50 = 250; the
        // texture's top moves up by the same share of front_uv.
        fill_rect.top = rect.bottom - rect.Height() * fraction;
        fill_uv.top = fill_uv.bottom - front_uv.Height() * fraction;
    } else {
        fill_rect.right = rect.left + rect.Width() * fraction;
        CutUvFromLeft(&fill_uv, front_uv, fraction);
    }
}

void Progress::Update() {
    const uint32_t now = core::Clock::Instance()->Now();
    if (animating) {
        // elapsed is the share of animation_time that has passed. From 0.2 to 0.8 over 500 ms, at
        // 250 ms moved is 0.5; after that, min or max keeps it from overshooting the target.
        const float elapsed = static_cast<float>(now - start_time) / animation_time;
        const float moved = from_value + (target_value - from_value) * elapsed;
        shown_value = target_value > from_value ? std::min(moved, target_value)
                                                : std::max(moved, target_value);
        // Once within 0.01 of the target, the bar snaps to it and the animation ends.
        if (std::fabs(target_value - shown_value) <= kSettled) {
            shown_value = target_value;
            animating = false;
        }
        LayOutFill(shown_value);
    }
    if (has_effect) {
        // The edge is the middle of the fill's top edge for a vertical bar, else the middle of its
        // right edge.
        const math::Vector2 edge =
            vertical ? math::Vector2((fill_rect.left + fill_rect.right) * 0.5f, fill_rect.top)
                     : math::Vector2(fill_rect.right, (fill_rect.top + fill_rect.bottom) * 0.5f);
        effects::SetEffectPosition(edge_effect, edge);
        effect_list.Update();
    }
}

void Progress::Draw() {
    if (!BeginDraw()) {
        return;
    }
    if (device != nullptr) {
        if (back_tile) {
            device->DrawTile(rect, *back_tile);
        }
        // The bound value decides, not the animation: a bar falling to 0
        // hides its fill at once, one rising from 0 shows it from the start.
        if (GetValue().AsFloat() > 0.0f) {
            DrawFill(*device, front_tile, fill_rect, fill_uv);
            if (shadow_tile) {
                device->DrawTile(fill_rect, *shadow_tile);
            }
        }
        if (has_effect) {
            effect_list.Draw();
        }
    }
    EndDraw();
}

}  // namespace gui
