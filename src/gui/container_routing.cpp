#include "gui/container.h"
#include "gui/root_window.h"

// How input travels down the tree: a mouse move decides the child under the
// pointer at every level, with leave and enter events, their handlers and the
// tooltip; every other event goes to that child alone.
namespace gui {

namespace {

void Leave(const core::ptr<Window>& window) {
    window->OnEvent(InputEvent(InputEvent::MouseLeave));
    window->CallHandler("on_mouse_leave");
}

void Enter(const core::ptr<Window>& window) {
    window->OnEvent(InputEvent(InputEvent::MouseEnter));
    window->CallHandler("on_mouse_enter");
}

// Whether a handler run since the generation was read replaced the live
// tree: the rest of the event belongs to windows that left it.
bool TreeReplacedSince(uint64_t generation) {
    return RootWindow::Instance()->GetTreeGeneration() != generation;
}

void RouteMove(Container& container, const InputEvent& event, const math::Vector2& point) {
    const uint64_t generation = RootWindow::Instance()->GetTreeGeneration();
    const core::ptr<Window> child = container.children.HitTest(point);
    if (!child) {
        if (const core::ptr<Window> left = container.hovered) {
            Leave(left);
            container.hovered.reset();
            RootWindow::Instance()->HideTooltip();
            container.tooltip.reset();
        }
        return;
    }
    if (child.get() != container.hovered.get()) {
        if (const core::ptr<Window> left = container.hovered) {
            // Forgotten also when its handler loads a screen, so the leave
            // is not sent again with the next move.
            Leave(left);
            container.hovered.reset();
            if (TreeReplacedSince(generation)) {
                return;
            }
        }
        container.hovered = child;
        Enter(child);
    }
    if (TreeReplacedSince(generation)) {
        return;
    }
    const math::Vector2 root_point(event.root_x, event.root_y);
    child->OnEvent(InputEvent(InputEvent::MouseMove, event.code, point, root_point));
    if (TreeReplacedSince(generation)) {
        return;
    }
    // The innermost hovered window's tooltip wins at every level: a nested
    // container has set its own tooltip field while routing the move.
    const core::ptr<Window> shown = child->enabled ? child->tooltip : child->disabled_tooltip;
    if (shown) {
        RootWindow::Instance()->ShowTooltip(shown, root_point);
    } else {
        RootWindow::Instance()->HideTooltip();
    }
    container.tooltip = shown;
}

}  // namespace

void Container::OnEvent(const InputEvent& event) {
    const math::Vector2 point(event.x - rect.left, event.y - rect.top);
    // Held for the call: a handler may let go of the container's hovered child.
    const core::ptr<Window> current = hovered;
    switch (event.type) {
        case InputEvent::MouseEnter:
            return;
        case InputEvent::MouseLeave:
            if (current) {
                Leave(current);
                hovered.reset();
                RootWindow::Instance()->HideTooltip();
            }
            return;
        case InputEvent::MouseMove:
            RouteMove(*this, event, point);
            return;
        default:
            break;
    }
    // A disabled child found for its disabled tooltip takes no press, key or
    // character: a disabled button never clicks.
    if (!current || !current->enabled) {
        return;
    }
    if (event.type == InputEvent::ButtonDown) {
        current->OnEvent(InputEvent(InputEvent::ButtonDown, event.code, point));
        if (current->captures_mouse) {
            RootWindow::Instance()->SetCapture(current, screen_rect);
        }
    } else if (event.type == InputEvent::ButtonUp) {
        current->OnEvent(InputEvent(InputEvent::ButtonUp, event.code, point));
    } else {
        current->OnEvent(event);
    }
}

}  // namespace gui
