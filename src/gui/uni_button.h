#pragma once

#include <string>

#include "gui/clickable_window.h"

namespace gui {

// A button whose looks are windows: the child elements "default",
// "active", "pressed" and "disabled" are containers of any windows, and the
// button shows the one of its click state, or "disabled" while it is not
// enabled. Other child windows stay beneath the looks.
class UniButton : public ClickableWindow {
public:
    UniButton(const std::string& window_name, const math::Rect& window_rect);
    explicit UniButton(const TiXmlElement* element);
    static void Register();

    void Load(const TiXmlElement* element);
    // Switches the looks when the enabled flag or the click state changed,
    // then updates the visible children; runs no "on_update".
    void Update() override;

    bool last_enabled = true;
    State last_state = Default;
};

}  // namespace gui
