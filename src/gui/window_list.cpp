/*
 * An ordered list of child windows, indexed by name. Add puts each new child at the front and
 * makes its name unique in the list, so entries_ runs newest first and by_name_ maps each name to
 * one entry. Drawing walks oldest first, so newer children end up on top. Hit tests and updates
 * walk newest first. The tab search looks through nested lists for the nearest tabstop after or
 * before a given one.
 */
#include "gui/window_list.h"

#include "core/log.h"
#include "gui/root_window.h"
#include "gui/window.h"

namespace gui {

namespace {

// Tab stops at or above this are never found.
constexpr int32_t kNoTab = 9999999;

}  // namespace

WindowList::~WindowList() {
    Clear();
}

void WindowList::Add(const core::ptr<Window>& child) {
    entries_.push_front(child);
    // Renames the child itself, so a later Find must use the new name.
    const std::string unique = MakeUniqueName(child->name);
    if (unique != child->name) {
        child->name = unique;
    }
    by_name_[child->name] = child;
}

std::string WindowList::MakeUniqueName(const std::string& name) {
    std::string candidate = name;
    while (by_name_.count(candidate) != 0) {
        // The suffix builds up. With "ok" taken and the counter at 3, it tries "ok_3"; if that is
        // also taken, it tries "ok_3_4".
        candidate += "_" + std::to_string(name_counter++);
    }
    return candidate;
}

core::ptr<Window> WindowList::Find(const std::string& name) const {
    auto found = by_name_.find(name);
    return found == by_name_.end() ? core::ptr<Window>() : found->second;
}

void WindowList::Remove(const std::string& name) {
    auto indexed = by_name_.find(name);
    if (indexed == by_name_.end()) {
        return;
    }
    by_name_.erase(indexed);
    // Names are unique in the list, so the first match is the only one.
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        if ((*entry)->name == name) {
            entries_.erase(entry);
            return;
        }
    }
}

void WindowList::Clear() {
    for (core::ptr<Window>& entry : entries_) {
        const std::string name = entry->name;
        auto indexed = by_name_.find(name);
        if (indexed != by_name_.end()) {
            // The index drops its handle first, so the logged count covers the list entry and any
            // holders outside the list.
            indexed->second.reset();
        }
        core::Log::Instance()->Printf("WindowList:Clear delete child #%s (%i refs)", name.c_str(),
                                      entry.UseCount());
        entry.reset();
    }
    entries_.clear();
    by_name_.clear();
}

void WindowList::UpdateAll() {
    // Children a handler adds meanwhile go to the front, behind the walk;
    // the child being updated is held so the walk can go on from it.
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        // Held by copy, so the child stays alive through its own update even if a handler removes
        // it from the list.
        const core::ptr<Window> child = *entry;
        if (!child->visible) {
            continue;
        }
        child->Update();
        // Once the root window reports its tree replaced, the rest of this walk is dropped.
        if (RootWindow::Instance()->IsTreeReplaced()) {
            return;
        }
    }
}

void WindowList::DrawAll() {
    // Reverse walk: oldest first, so the newest child is drawn last, on top.
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        if ((*entry)->visible) {
            (*entry)->Draw();
        }
    }
}

core::ptr<Window> WindowList::HitTest(const math::Vector2& point) const {
    for (const core::ptr<Window>& child : entries_) {
        // A disabled child still catches the point when it has a disabled tooltip. The first match
        // is the newest child, the one drawn on top.
        if (child->Contains(point) && child->visible &&
            (child->enabled || child->disabled_tooltip)) {
            return child;
        }
    }
    return {};
}

core::ptr<Window> WindowList::NextTab(int32_t after) const {
    core::ptr<Window> best;
    int32_t best_tab = kNoTab;
    for (const core::ptr<Window>& child : entries_) {
        const int32_t tab = child->tabstop;
        if (tab >= 0 && tab < best_tab && tab > after) {
            best = child;
            best_tab = tab;
            // A child whose own tabstop fits is taken without searching its descendants.
            continue;
        }
        core::ptr<Window> inner = child->NextTab(after);
        // Example: after 2, with one child at tab 5 and another at -1 whose descendant has 4, the
        // result is 4.
        if (inner && inner->tabstop > after && inner->tabstop < best_tab) {
            best = inner;
            best_tab = inner->tabstop;
        }
    }
    return best;
}

core::ptr<Window> WindowList::PreviousTab(int32_t before) const {
    core::ptr<Window> best;
    int32_t best_tab = -1;
    for (const core::ptr<Window>& child : entries_) {
        const int32_t tab = child->tabstop;
        // A child with any tabstop stands for its whole subtree; only children without one are
        // searched inside.
        core::ptr<Window> candidate = tab >= 0 ? child : child->PreviousTab(before);
        if (candidate && candidate->tabstop > best_tab && candidate->tabstop < before) {
            best = candidate;
            best_tab = candidate->tabstop;
        }
    }
    return best;
}

void WindowList::UpdateScreenRects(const math::Rect& parent_screen_rect) {
    for (const core::ptr<Window>& child : entries_) {
        child->UpdateScreenRect(parent_screen_rect);
    }
}

void WindowList::SetState(const std::string& name, uint32_t time) {
    for (const core::ptr<Window>& child : entries_) {
        child->SetState(name, time);
    }
}

void WindowList::SetState(const std::string& name) {
    for (const core::ptr<Window>& child : entries_) {
        child->SetState(name);
    }
}

void WindowList::RestartCreationAnimation() {
    for (const core::ptr<Window>& child : entries_) {
        child->RestartCreationAnimation();
    }
}

}  // namespace gui
