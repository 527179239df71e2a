/*
 * Walks the root window's live tree depth first from the root's top-left corner, adding each
 * child's left and top on the way down, and reports the running sum at the level where the window
 * turns up as a child.
 */
#include "gui/screen_place.h"

#include "gui/root_window.h"

namespace gui {

namespace {

// Depth first below `parent`, whose children stand at `origin`.
bool Find(const Window& parent, const Window& window, const math::Vector2& origin,
          math::Vector2* found) {
    for (const core::ptr<Window>& child : parent.children.GetEntries()) {
        if (child.get() == &window) {
            *found = origin;
            return true;
        }
        const math::Vector2 inner(origin.x + child->rect.left, origin.y + child->rect.top);
        if (Find(*child, window, inner, found)) {
            return true;
        }
    }
    return false;
}

}  // namespace

math::Vector2 ParentOriginOnScreen(const Window& window) {
    math::Vector2 origin;
    if (RootWindow::Exists()) {
        const RootWindow& root = *RootWindow::Instance();
        // A window that is not in the tree leaves origin as it was constructed.
        Find(root, window, math::Vector2(root.rect.left, root.rect.top), &origin);
    }
    return origin;
}

}  // namespace gui
