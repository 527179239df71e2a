#include <algorithm>
#include <string>
#include <vector>

#include "core/log.h"
#include "gui/root_window.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "platform/input_state.h"
#include "platform/virtual_keys.h"

// The per-frame input step: the changes of the mouse and the keyboard since
// the last frame become events.
namespace gui {

namespace {

using platform::kVkDown;
using platform::kVkEnter;
using platform::kVkEscape;
using platform::kVkShift;
using platform::kVkSpace;
using platform::kVkTab;
using platform::kVkUp;

constexpr int32_t kKeyCount = 256;

// Enter and Space click at the pointer; their slot in key_clicks, or -1.
int32_t ClickKeySlot(int32_t key) {
    if (key == kVkEnter) {
        return 0;
    }
    return key == kVkSpace ? 1 : -1;
}

}  // namespace

void RootWindow::Update() {
    input::Mouse* mouse = input::Mouse::Instance();
    const math::Vector2 pointer(static_cast<float>(mouse->GetX()),
                                static_cast<float>(mouse->GetY()));
    RouteMouse(pointer);
    RouteTypedText();
    RouteKeys(pointer);
    EndFrame();
}

void RootWindow::RouteMouse(const math::Vector2& mouse) {
    if (capture_window) {
        // The capture window may have moved since the last frame.
        RecomputeScreenRects();
        capture_origin = capture_window->GetScreenRect();
    }
    // Every frame, whether or not the pointer moved.
    SendMouse(InputEvent(InputEvent::MouseMove, mouse, mouse), mouse);
    input::Mouse* device = input::Mouse::Instance();
    for (int32_t button = 0; button < platform::kMouseButtonCount; ++button) {
        const bool down = device->IsButtonDown(button);
        if (down != mouse_buttons[button]) {
            const InputEvent::Type type = down ? InputEvent::ButtonDown : InputEvent::ButtonUp;
            SendMouse(InputEvent(type, button, mouse), mouse);
        }
        mouse_buttons[button] = down;
    }
}

void RootWindow::SendMouse(const InputEvent& tree_event, const math::Vector2& mouse) {
    const core::ptr<Window> capture = capture_window;
    if (!capture) {
        OnEvent(tree_event);
        return;
    }
    InputEvent captured = tree_event;
    captured.x = mouse.x - capture_origin.left;
    captured.y = mouse.y - capture_origin.top;
    captured.root_x = captured.x;
    captured.root_y = captured.y;
    capture->OnEvent(captured);
}

void RootWindow::RouteTypedText() {
    const std::string typed = input::Keyboard::Instance()->GetTypedText();
    for (const char character : typed) {
        SendKeyboard(InputEvent(InputEvent::Character, character));
    }
}

void RootWindow::RouteKeys(const math::Vector2& mouse) {
    input::Keyboard* keyboard = input::Keyboard::Instance();
    for (int32_t key = 0; key < kKeyCount; ++key) {
        const bool down = keyboard->IsKeyDown(key);
        if (down == keys[key]) {
            continue;
        }
        if (down) {
            PressKey(key, mouse);
        } else {
            ReleaseKey(key, mouse);
        }
        keys[key] = down;
    }
}

// Enter and Space press the left button at the pointer, unless a box the
// player can see holds the focus: typing a blank into a name must not press
// the button under it. A focused box that is hidden holds nothing back.
void RootWindow::PressKey(int32_t key, const math::Vector2& mouse) {
    const int32_t click_slot = ClickKeySlot(key);
    if (click_slot >= 0) {
        key_clicks[click_slot] = !FocusShown();
        if (key_clicks[click_slot]) {
            OnEvent(InputEvent(InputEvent::ButtonDown, platform::kLeftButton, mouse));
        }
    }
    core::Log::Instance()->Printf("KEYDOWN %i", key);
    SendKeyboard(InputEvent(InputEvent::KeyDown, key));
}

void RootWindow::ReleaseKey(int32_t key, const math::Vector2& mouse) {
    const int32_t click_slot = ClickKeySlot(key);
    if (key == kVkTab) {
        if (input::Keyboard::Instance()->IsKeyDown(kVkShift)) {
            PreviousTab();
        } else {
            NextTab();
        }
    } else if (key == kVkDown) {
        NextTab();
    } else if (key == kVkUp) {
        PreviousTab();
    } else if (click_slot >= 0 && key_clicks[click_slot]) {
        // Only a release whose press was sent.
        key_clicks[click_slot] = false;
        OnEvent(InputEvent(InputEvent::ButtonUp, platform::kLeftButton, mouse));
    } else if (key == kVkEscape) {
        CallHandler("on_esc");
    }
    SendKeyboard(InputEvent(InputEvent::KeyUp, key));
}

bool RootWindow::FocusHeld() const {
    for (const Window* box : focus_list) {
        if (box != nullptr) {
            return true;
        }
    }
    return false;
}

namespace {

// Whether one of the boxes is the window or a descendant reached through
// visible windows only.
bool ShowsAnyOf(const Window& window, const std::vector<Window*>& boxes) {
    for (const core::ptr<Window>& child : window.children.GetEntries()) {
        if (child->visible && (std::find(boxes.begin(), boxes.end(), child.get()) != boxes.end() ||
                               ShowsAnyOf(*child, boxes))) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool RootWindow::FocusShown() const {
    return FocusHeld() && ShowsAnyOf(*this, focus_list);
}

void RootWindow::SendKeyboard(const InputEvent& event) {
    if (!FocusHeld()) {
        PurgeFocus();
        OnEvent(event);
        return;
    }
    // Every box is held for the whole dispatch: a box's handler may load a
    // screen that lets go of the others, or of itself.
    std::vector<core::ptr<Window>> boxes;
    for (Window* box : focus_list) {
        if (box != nullptr) {
            boxes.emplace_back(box);
        }
    }
    for (const core::ptr<Window>& box : boxes) {
        box->OnEvent(event);
    }
    PurgeFocus();
}

void RootWindow::EndFrame() {
    Container::Update();
    if (!pending_screens.empty()) {
        const std::string next = pending_screens.front();
        pending_screens.pop_front();
        LoadScreen(next, true);
    }
    tree_replaced = false;
}

}  // namespace gui
