#pragma once

#include <string>

#include "gui/checkable_window.h"

namespace gui {

// A check box whose looks are windows: the child elements "default",
// "active" and "pressed" are containers shown by click state, and
// "checkmark" is shown over them while the box is checked. The windows
// inside are drawn but never updated.
class UniCheckbox : public CheckableWindow {
public:
    UniCheckbox(const std::string& window_name, const math::Rect& window_rect);
    explicit UniCheckbox(const TiXmlElement* element);
    static void Register();

    void Load(const TiXmlElement* element);
    // Only switches the looks: no "on_update", no state switch, no children.
    void Update() override;

    State shown_state = Default;
    bool shown_checked = false;
};

}  // namespace gui
