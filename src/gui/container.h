#pragma once

#include <string>

#include "gui/window.h"

namespace gui {

// The window that holds child windows: screens nest windows in it, tooltips
// are made of it and the root window is one. It is enabled and clips its
// children to its rect unless told otherwise, draws them only while
// visible and updates them only while enabled.
class Container : public Window {
public:
    Container(const std::string& window_name, const math::Rect& window_rect);
    // The base vocabulary ("on_init" runs before any child exists), "clip",
    // then the children or the gui file named by "filename".
    explicit Container(const TiXmlElement* element);
    static void Register();

    void Draw() override;
    // A disabled container freezes its subtree, its own "on_update" and its
    // state switch.
    void Update() override;
    // Moves decide the child under the mouse, with leave and enter events and
    // the tooltip; every other event goes to that child alone.
    void OnEvent(const InputEvent& event) override;

    // The child under the mouse as the last mouse move found it.
    core::ptr<Window> hovered;
};

}  // namespace gui
