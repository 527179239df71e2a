#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/ptr.h"
#include "gui/clickable_window.h"
#include "math/vector2.h"

namespace render {
class Tile;
struct TextMesh;
}  // namespace render

namespace gui {

// The image button: one picture per click state, an optional shadow under
// it and a picture for the disabled button. A change of the click state
// fades the new state's picture in over the old one ("switch1" into the
// normal state, "switch2" into the hovered one; pressing shows at once). A
// caption is drawn in the font and colours of the button's style, whose
// pictures, size, shadow and fade times override the element's own when
// the style has a font.
class Button : public ClickableWindow {
public:
    Button(const std::string& window_name, const math::Rect& window_rect);
    explicit Button(const TiXmlElement* element);
    ~Button() override;
    static void Register();

    void Load(const TiXmlElement* element);

    void Draw() override;
    // Children, "on_update" and the state switch. Buttons that keep still
    // while their screen moves override it.
    void Update() override;
    void OnStateChange() override;

    core::ptr<render::Tile> default_image;
    core::ptr<render::Tile> active_image;
    core::ptr<render::Tile> pressed_image;
    core::ptr<render::Tile> disabled_image;
    core::ptr<render::Tile> shadow_image;
    bool has_caption = false;
    std::string caption;
    // Default, Active, Pressed and disabled; the last is never drawn.
    std::array<core::ptr<render::TextMesh>, 4> caption_meshes;
    // The caption's top-left corner from the window's, per click state.
    std::array<math::Vector2, 3> caption_offsets;
    State previous_state = Default;
    uint32_t state_change_time = 0;
    uint32_t switch_time1 = 0;
    uint32_t switch_time2 = 0;

protected:
    // After the steady state's picture: the image button clears the colour
    // modulation, so its caption keeps the alpha of 1 the picture was drawn
    // with.
    virtual void EndSteadyImage();

private:
    void ApplyStyle();
    // The image of a click state; empty outside the three states.
    const core::ptr<render::Tile>& StateImage(State of) const;
    void DrawImage(const core::ptr<render::Tile>& image);
    void DrawCaption();
};

}  // namespace gui
