#include "gui/root_window.h"

#include <algorithm>

#include "input/mouse.h"

namespace gui {

RootWindow::RootWindow() : Container("", math::Rect(0.0f, 0.0f, 800.0f, 600.0f)) {}

// The windows go while every field of the root still stands: a window's
// destructor may ask the root to drop its focus, and the base classes'
// destructors, which would release the children otherwise, run only after
// the root's own fields are gone. The saved trees go before the live one.
RootWindow::~RootWindow() {
    capture_window.reset();
    shown_tooltip.reset();
    while (!tree_stack.empty()) {
        tree_stack.pop();
    }
    while (!handler_stack.empty()) {
        handler_stack.pop();
    }
    hovered.reset();
    tooltip.reset();
    disabled_tooltip.reset();
    RemoveAllChildren();
    focus_list.clear();
}

void RootWindow::Draw() {
    Window::Draw();
    const core::ptr<Window> shown = shown_tooltip;
    if (shown) {
        shown->Draw();
    }
}

void RootWindow::SetCapture(const core::ptr<Window>& window, const math::Rect& origin) {
    capture_window = window;
    capture_origin = origin;
}

void RootWindow::ReleaseCapture() {
    capture_window.reset();
}

void RootWindow::ShowTooltip(const core::ptr<Window>& tooltip_window, const math::Vector2& point) {
    const bool same = tooltip_window.get() == shown_tooltip.get();
    if (!same) {
        shown_tooltip = tooltip_window;
    }
    const core::ptr<Window> shown = shown_tooltip;
    if (!shown) {
        return;
    }
    shown_tooltip_pos = point;
    const math::Rect& placed = shown->GetRect();
    const float width = placed.Width();
    const float height = placed.Height();
    math::Rect moved(point.x, point.y, point.x + width, point.y + height);
    if (moved.right > rect.right) {
        moved.Offset(-width, -height);
    }
    if (moved.top < 0.0f) {
        moved.Offset(0.0f, height);
    }
    shown->SetRect(moved);
    if (!same) {
        shown->RestartCreationAnimation();
    }
}

void RootWindow::HideTooltip() {
    shown_tooltip.reset();
}

void RootWindow::SetFocus(Window* box) {
    focus_list.clear();
    focus_list.push_back(box);
}

bool RootWindow::HasFocus(const Window* box) const {
    return std::find(focus_list.begin(), focus_list.end(), box) != focus_list.end();
}

void RootWindow::DropFocus(const Window* box) {
    if (!Exists()) {
        return;
    }
    std::vector<Window*>& boxes = Instance()->focus_list;
    auto found = std::find(boxes.begin(), boxes.end(), box);
    if (found != boxes.end()) {
        *found = nullptr;
    }
}

void RootWindow::PurgeFocus() {
    focus_list.erase(std::remove(focus_list.begin(), focus_list.end(), nullptr), focus_list.end());
}

void RootWindow::NextTab() {
    RecomputeScreenRects();
    core::ptr<Window> reached = Window::NextTab(tab_index);
    if (!reached) {
        reached = Window::NextTab(-1);
    }
    MovePointerTo(reached);
}

void RootWindow::PreviousTab() {
    // Above every tab stop that can be found.
    constexpr int32_t kAboveAll = 999999;
    RecomputeScreenRects();
    core::ptr<Window> reached = Window::PreviousTab(tab_index);
    if (!reached) {
        reached = Window::PreviousTab(kAboveAll);
    }
    MovePointerTo(reached);
}

void RootWindow::MovePointerTo(const core::ptr<Window>& window) {
    if (!window) {
        return;
    }
    const math::Rect& target = window->GetScreenRect();
    const auto x = static_cast<int32_t>((target.left + target.right) * 0.5f);
    const auto y = static_cast<int32_t>((target.top + target.bottom) * 0.5f);
    input::Mouse::Instance()->SetPosition(x, y);
    tab_index = window->tabstop;
}

// The root has no parent: its screen rect is its rect.
void RootWindow::RecomputeScreenRects() {
    UpdateScreenRect(math::Rect());
}

void RootWindow::MarkTreeReplaced() {
    tree_replaced = true;
    ++tree_generation;
}

}  // namespace gui
