/*
 * Turns routed mouse events into the three click states and completed clicks. Every state change
 * goes through ChangeState, which runs OnStateChange first, so subclasses see the old state.
 */
#include "gui/clickable_window.h"

#include "gui/window_factory.h"
#include "platform/input_state.h"

namespace gui {

ClickableWindow::ClickableWindow(const std::string& window_name, const math::Rect& window_rect)
    : DrawableWindow(window_name, window_rect) {
    enabled = true;
}

ClickableWindow::ClickableWindow(const TiXmlElement* element) : DrawableWindow(element) {
    enabled = true;
}

void ClickableWindow::Register() {
    WindowFactory::Instance()->Register("clickable", &CreateFromElement<ClickableWindow>);
}

void ClickableWindow::ChangeState(State next) {
    // Runs before the assignment so an override still reads the old state; it also runs when the
    // state does not change, such as a leave while already Default.
    OnStateChange();
    state = next;
}

void ClickableWindow::OnEvent(const InputEvent& event) {
    // Taken anew for every call: a subclass may move the window meanwhile.
    auto local = [&] { return math::Vector2(event.x - rect.left, event.y - rect.top); };
    switch (event.type) {
        case InputEvent::MouseEnter:
            // An enter while Pressed keeps the press, so its release still clicks.
            if (state != Pressed) {
                ChangeState(Active);
            }
            break;
        case InputEvent::MouseLeave:
            ChangeState(Default);
            break;
        case InputEvent::ButtonDown:
            if (event.code == platform::kLeftButton) {
                ChangeState(Pressed);
            }
            // Every button reaches OnMouseDown, but only the left one presses.
            OnMouseDown(local());
            break;
        case InputEvent::ButtonUp:
            if (event.code != platform::kLeftButton) {
                break;
            }
            OnMouseUp(local());
            // A leave in between reset the state to Default, so a release after leaving never
            // clicks.
            if (state == Pressed) {
                ChangeState(Active);
                OnClick(local());
                CallHandler("on_click");
            }
            break;
        default:
            break;
    }
}

void ClickableWindow::OnClick(const math::Vector2& /*point*/) {}

void ClickableWindow::OnMouseDown(const math::Vector2& /*point*/) {}

void ClickableWindow::OnMouseUp(const math::Vector2& /*point*/) {}

void ClickableWindow::OnStateChange() {}

}  // namespace gui
