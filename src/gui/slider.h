#pragma once

#include <string>

#include "core/context.h"
#include "core/ptr.h"
#include "gui/drawable_window.h"

namespace render {
class Tile;
}

namespace gui {

// A horizontal slider over a fraction 0..1 of a shared key ("value_key"):
// a track, a front picture cut to the value and an optional thumb ("key")
// centred on the fill's end. A drag holds the mouse capture, writes the
// value under the pointer every frame, below 0 or above 1 past the ends,
// and runs "on_change" with it; the fill shows it within 0..1.
class Slider : public DrawableWindow, public core::Context::Link {
public:
    Slider(const std::string& window_name, const math::Rect& window_rect,
           const core::ptr<render::Tile>& front, const core::ptr<render::Tile>& back);
    explicit Slider(const TiXmlElement* element);
    ~Slider() override;
    static void Register();

    void OnValueChanged() override;
    void Update() override;
    void Draw() override;
    void OnEvent(const InputEvent& event) override;

    core::ptr<render::Tile> front_tile;
    core::ptr<render::Tile> back_tile;
    bool has_thumb = false;
    core::ptr<render::Tile> thumb_tile;
    math::Rect fill_rect;
    math::Rect back_rect;
    math::Rect front_uv;
    math::Rect fill_uv;
    math::Rect thumb_rect;
    bool dragging = false;

private:
    void Load(const TiXmlElement* element);
    float ThumbWidth() const { return has_thumb ? thumb_rect.Width() : 0.0f; }
    // Where the pointer's x puts the value, not clamped; false when the
    // thumb has no room to move.
    bool ValueAt(float x, float* value) const;
    void EndDrag();
};

}  // namespace gui
