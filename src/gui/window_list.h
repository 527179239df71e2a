#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>

#include "core/ptr.h"
#include "math/rect.h"
#include "math/vector2.h"

namespace gui {

class Window;

// The children of a window, newest first, with an index by name. The one
// order serves every pass: updates, hit tests and tab searches run from the
// front, drawing from the back, so the newest child lies on top and is the
// first one asked for the mouse. A copy shares the windows, it does not copy
// them.
class WindowList {
public:
    using Entries = std::list<core::ptr<Window>>;

    WindowList() = default;
    WindowList(const WindowList&) = default;
    WindowList& operator=(const WindowList&) = default;
    ~WindowList();

    // Puts the child at the front and renames it when a sibling has its name.
    void Add(const core::ptr<Window>& child);
    // The name, or the name with "_" and the next number of the running
    // count appended, as often as needed until no child has it.
    std::string MakeUniqueName(const std::string& name);
    // Empty when no child has exactly that name.
    core::ptr<Window> Find(const std::string& name) const;
    void Remove(const std::string& name);
    // Lets go of every child, logging each with how many holders it had.
    void Clear();
    bool IsEmpty() const { return entries_.empty(); }
    const Entries& GetEntries() const { return entries_; }

    // Updates every visible child, newest first. A child may add siblings
    // while it runs; the pass stops the moment the root window's tree was
    // replaced, without touching the list again.
    void UpdateAll();
    // Draws every visible child, oldest first.
    void DrawAll();
    // The newest visible child whose rect holds the point, edges included,
    // that is enabled or can explain why not with a disabled tooltip.
    core::ptr<Window> HitTest(const math::Vector2& point) const;
    // The descendant with the smallest tab stop above `after`; a child that
    // qualifies hides its own descendants.
    core::ptr<Window> NextTab(int32_t after) const;
    // The descendant with the largest tab stop below `before`; only children
    // that are no tab stop themselves are searched below.
    core::ptr<Window> PreviousTab(int32_t before) const;

    // Broadcasts to every child, visible or not, in list order.
    void UpdateScreenRects(const math::Rect& parent_screen_rect);
    void SetState(const std::string& name, uint32_t time);
    void SetState(const std::string& name);
    void RestartCreationAnimation();

    // Only grows; Clear keeps it.
    int32_t name_counter = 1;

private:
    Entries entries_;
    std::map<std::string, core::ptr<Window>> by_name_;
};

}  // namespace gui
