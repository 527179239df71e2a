#pragma once

#include <cstdint>
#include <string>

#include "gui/drawable_window.h"

namespace gui {

// A drawable window that reacts to the mouse events its container routes to
// it: it keeps a click state and completes a click, a left press and release
// without leaving in between, with OnClick and the handler "on_click". Under
// the tag "clickable" it is an invisible click area that only runs handlers.
class ClickableWindow : public DrawableWindow {
public:
    enum State : int32_t {
        Default = 0,
        Active = 1,   // under the mouse
        Pressed = 2,  // the left button went down over it and is still down
    };

    ClickableWindow(const std::string& window_name, const math::Rect& window_rect);
    // Reads no child windows.
    explicit ClickableWindow(const TiXmlElement* element);
    static void Register();

    void OnEvent(const InputEvent& event) override;
    // Points are local: (0, 0) is the window's top-left corner.
    virtual void OnClick(const math::Vector2& point);
    // Any button.
    virtual void OnMouseDown(const math::Vector2& point);
    // The left button only.
    virtual void OnMouseUp(const math::Vector2& point);
    // Runs just before `state` changes, so it still holds the old state.
    virtual void OnStateChange();

    State state = Default;

private:
    void ChangeState(State next);
};

}  // namespace gui
