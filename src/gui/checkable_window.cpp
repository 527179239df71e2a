/*
 * Toggles a bound boolean on each click and tells subclasses and handlers which way it went.
 */
#include "gui/checkable_window.h"

namespace gui {

CheckableWindow::CheckableWindow(const std::string& window_name, const math::Rect& window_rect)
    : ClickableWindow(window_name, window_rect) {}

CheckableWindow::CheckableWindow(const TiXmlElement* element)
    : ClickableWindow(element), core::Context::Link(element) {
    // The bound value is read once here; a later change elsewhere reaches `checked` only through a
    // click or another ReadValue.
    ReadValue();
}

void CheckableWindow::ReadValue() {
    checked = GetValue().AsBool();
}

void CheckableWindow::OnClick(const math::Vector2& /*point*/) {
    const bool now_checked = !GetValue().AsBool();
    checked = now_checked;
    SetValue(core::Value(now_checked));
    if (now_checked) {
        // The subclass hook runs before the script handler.
        OnChecked();
        CallHandler("on_check");
    } else {
        OnUnchecked();
        CallHandler("on_uncheck");
    }
}

void CheckableWindow::OnChecked() {}

void CheckableWindow::OnUnchecked() {}

}  // namespace gui
