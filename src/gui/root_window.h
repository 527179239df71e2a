#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <stack>
#include <string>
#include <vector>

#include "core/ptr.h"
#include "core/singleton.h"
#include "gui/container.h"
#include "math/rect.h"
#include "math/vector2.h"

namespace gui {

// The one window at the top of the live tree, an 800 x 600 container made on
// first use and destroyed at exit. Input enters the tree here alone: Update
// samples the mouse and the keyboard once per frame and routes their changes
// as events, to the window holding the mouse capture, to the window holding
// the keyboard focus, or down the tree to the window under the pointer. It
// also loads, clears, stacks and unstacks whole screens.
//
// Every window it sends an event to, or keeps for later (capture, tooltip,
// focus), is held through a handle for the call, so a handler that replaces
// the screen never frees a window whose code is running.
class RootWindow : public Container, public core::Singleton<RootWindow> {
public:
    // The input of one frame, then the tree's update, then at most one
    // pending screen; the tree counts as replaced only until the end.
    void Update() override;
    // The tree, whatever the root's own visible flag says, then the tooltip.
    void Draw() override;

    // The window receives every mouse event, in its own coordinates from
    // the next frame on, until ReleaseCapture. Until then the origin's left
    // and top are subtracted from the pointer.
    void SetCapture(const core::ptr<Window>& window, const math::Rect& origin);
    void ReleaseCapture();

    // Shows the window as the tooltip at the point (root coordinates), kept
    // inside the root's right and top edges; an empty handle hides it. A
    // window that was not shown already plays its creation animation anew.
    void ShowTooltip(const core::ptr<Window>& tooltip_window, const math::Vector2& point);
    void HideTooltip();

    // Keyboard focus: while a box holds it, keys and typed characters go to
    // the box instead of the window under the pointer, and, while the box is
    // shown in the live tree, Enter and Space click nothing. A box keeps the
    // focus until another takes it, it goes away or a screen load clears the
    // tree; hiding it does not take the focus away. The box must live in a
    // handle.
    void SetFocus(Window* box);
    bool HasFocus(const Window* box) const;
    // For a box going away; never makes the root (it may already be gone at
    // exit). Leaves a null entry that the next dispatch purges.
    static void DropFocus(const Window* box);
    void PurgeFocus();

    // Moves the pointer to the centre of the window with the next higher or
    // lower tab stop, wrapping at the ends; nothing without tab stops.
    void NextTab();
    void PreviousTab();

    // Loads a screen file's windows over the current ones, or in their place
    // when clear is set; the root takes the file's handlers and runs its
    // "on_load". False when no windows came of it: the file is missing,
    // damaged or has no "gui" element. A load, push or pop started while
    // kMaxScreenLoadDepth other screen changes still run (a screen whose
    // "on_load" loads itself again, or whose "on_pop" pushes and pops again,
    // directly or through others) is refused with a log line.
    bool LoadScreen(const std::string& file_name, bool clear);
    static constexpr int32_t kMaxScreenLoadDepth = 8;
    // Lets go of every window, script object and texture nothing else holds.
    void Clear();
    // Remember the loaded screen names, or the live windows themselves,
    // with the root's handlers; the pops bring them back and run "on_pop".
    void PushScreens();
    void PopScreens();
    void PushTree();
    void PopTree();

    // Whether the tree was replaced (loaded, cleared or popped) since the
    // end of the last Update; the child lists' update passes stop when it was.
    bool IsTreeReplaced() const { return tree_replaced; }
    // Grows with every replacement of the tree, so a pass can tell whether
    // the tree was replaced under it even in a frame that began replaced.
    uint64_t GetTreeGeneration() const { return tree_generation; }

    using HandlerMap = std::map<std::string, Handler>;

    // Screen names loaded at the end of an Update, one per frame, cleared.
    std::deque<std::string> pending_screens;
    bool mouse_buttons[3] = {};
    bool keys[256] = {};
    bool tree_replaced = false;
    std::stack<WindowList> tree_stack;
    std::stack<HandlerMap> handler_stack;
    std::vector<std::string> screen_names;
    std::stack<std::vector<std::string>> screen_stack;
    // Null entries are boxes that went away.
    std::vector<Window*> focus_list;
    int32_t tab_index = -1;
    core::ptr<Window> shown_tooltip;
    math::Vector2 shown_tooltip_pos;
    core::ptr<Window> capture_window;
    math::Rect capture_origin;
    uint64_t tree_generation = 0;
    // Whether the press of Enter (index 0) or Space (index 1) sent a button
    // press, so the release sends its button release only then.
    bool key_clicks[2] = {};

private:
    friend class core::Singleton<RootWindow>;
    RootWindow();
    ~RootWindow() override;

    // The steps of Update (root_window_input.cpp).
    void RouteMouse(const math::Vector2& mouse);
    void RouteTypedText();
    void RouteKeys(const math::Vector2& mouse);
    void PressKey(int32_t key, const math::Vector2& mouse);
    void ReleaseKey(int32_t key, const math::Vector2& mouse);
    // To the capture window in its coordinates when there is one, else
    // down the tree.
    void SendMouse(const InputEvent& tree_event, const math::Vector2& mouse);
    // To every focused box, or down the tree when none holds the focus.
    void SendKeyboard(const InputEvent& event);
    bool FocusHeld() const;
    // A focused box is in the live tree with every window above it visible.
    bool FocusShown() const;
    void EndFrame();

    // LoadScreen once it is counted as a screen change.
    bool LoadScreenWithin(const std::string& file_name, bool clear);

    // Tab stops (root_window.cpp).
    void MovePointerTo(const core::ptr<Window>& window);
    void RecomputeScreenRects();

    // Marks the tree as replaced for the passes running over it.
    void MarkTreeReplaced();

    // How many screen loads, pushes and pops are running, one inside
    // another's handlers.
    int32_t screen_change_depth_ = 0;
};

}  // namespace gui
