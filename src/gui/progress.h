#pragma once

#include <cstdint>
#include <string>

#include "core/context.h"
#include "core/ptr.h"
#include "effects/effect_list.h"
#include "gui/drawable_window.h"

namespace render {
class Tile;
}

namespace gui {

// A progress bar showing a fraction 0..1 of a shared key ("value_key"): a
// background over the window and a front picture cut to the fraction, from
// the left or, for a bar taller than wide, from the bottom. With an
// "animation_time" above 2 ms the fill moves to each new value over that
// time. An optional effect rides on the fill's moving edge.
class Progress : public DrawableWindow, public core::Context::Link {
public:
    Progress(const std::string& window_name, const math::Rect& window_rect);
    explicit Progress(const TiXmlElement* element);
    ~Progress() override;
    static void Register();

    // "back", "front", "shadow", "animation_time" and "effect", then the
    // bound value, which the bar shows at once.
    void Load(const TiXmlElement* element);

    void OnValueChanged() override;
    // Moves the animation and the edge effect; runs no "on_update".
    void Update() override;
    void Draw() override;

    bool vertical = false;
    core::ptr<render::Tile> back_tile;
    core::ptr<render::Tile> front_tile;
    core::ptr<render::Tile> shadow_tile;
    math::Rect fill_rect;
    math::Rect front_uv;
    math::Rect fill_uv;
    float animation_time = 1.0f;
    bool has_effect = false;
    effects::EffectList effect_list;
    core::ptr<effects::Effect> edge_effect;
    bool animating = false;
    float shown_value = 0.0f;
    float from_value = 0.0f;
    float target_value = 0.0f;
    uint32_t start_time = 0;

private:
    // The bound value read as a fraction and kept within 0..1.
    float BoundFraction() const;
    void LayOutFill(float fraction);
};

}  // namespace gui
