/*
 * Handles the base window's drawing and the upkeep of its tree. Draw, and every subclass, wraps
 * its drawing in BeginDraw and EndDraw, which push and pop the window's render state in matching
 * pairs. Both calls decide by the same flags, so those flags must not change between the two
 * calls. Update runs the children before the window's own handler and state switch.
 */
#include "gui/window.h"

#include "core/clock.h"
#include "core/log.h"
#include "gui/button_style.h"
#include "render/keyframe_animation.h"
#include "render/render.h"

namespace gui {

Window::Window(const std::string& window_name, const math::Rect& window_rect)
    : name(window_name), rect(window_rect) {
    ResetStates();
}

Window::~Window() {
    core::Log::Instance()->Printf("DELETE Window #%s", name.c_str());
    // Releases the children through the list, which logs each one.
    RemoveAllChildren();
}

void Window::ResetStates() {
    // The default state holds the rect given at construction, at full alpha; from_state starts
    // equal to it.
    current_state = WindowState("default", rect, 1.0f);
    from_state = current_state;
    states["default"] = current_state;
}

void Window::Draw() {
    if (!BeginDraw()) {
        return;
    }
    // Pushes no world transform at all when there is nothing to draw.
    if (!children.IsEmpty()) {
        render::IRender* device = render::Render::Instance()->GetImplementation();
        device->PushWorld();
        device->MultiplyWorld(math::Matrix4::Translation(rect.left, rect.top, 0.0f));
        children.DrawAll();
        device->PopWorld();
    }
    EndDraw();
}

void Window::Update() {
    children.UpdateAll();
    CallHandler("on_update");
    AdvanceStateSwitch();
}

void Window::OnEvent(const InputEvent& /*event*/) {}

bool Window::BeginDraw() {
    render::Render* front = render::Render::Instance();
    render::IRender* device = front->GetImplementation();
    const uint32_t level = static_cast<uint32_t>(front->GetLod());
    // Draws only while the renderer's level lies between lod and max_lod, both ends included. With
    // lod 0 and max_lod 10, level 11 draws nothing.
    if (device == nullptr || level < lod || level > max_lod) {
        return false;
    }
    if (creation_animation) {
        const uint32_t now = core::Clock::Instance()->Now();
        // The animation clock starts at the first draw, not at creation. RestartCreationAnimation
        // clears this flag to play it again.
        if (!creation_started) {
            creation_start = now;
            creation_started = true;
        }
        render::KeyframeAnimation::Transform frame;
        creation_animation->Evaluate(now - creation_start, frame);
        const float cx = (rect.left + rect.right) * 0.5f;
        const float cy = (rect.top + rect.bottom) * 0.5f;
        device->PushWorld();
        // Moves to the rect's centre, applies the frame, then moves back. This way the frame's
        // matrix turns and scales about the window's centre, not its parent's origin.
        device->MultiplyWorld(math::Matrix4::Translation(cx, cy, 0.0f));
        device->MultiplyWorld(frame.matrix);
        device->MultiplyWorld(math::Matrix4::Translation(-cx, -cy, 0.0f));
        // Saved, not cleared afterwards: clearing would leave this window's
        // alpha on the modulation of a translucent parent for every sibling
        // drawn after it.
        device->PushModulation();
        device->ModulateColor(frame.color);
    }
    if (clip) {
        device->PushClip();
        device->SetClipRect(rect);
    }
    if (has_transform) {
        device->PushWorld();
        device->MultiplyWorld(transform);
    }
    if (current_state.alpha != 1.0f) {
        device->PushModulation();
        device->ModulateAlpha(current_state.alpha);
    }
    return true;
}

void Window::EndDraw() {
    render::IRender* device = render::Render::Instance()->GetImplementation();
    if (device == nullptr) {
        return;
    }
    // The world and modulation stacks are popped in the reverse order of BeginDraw's pushes.
    if (current_state.alpha != 1.0f) {
        device->PopModulation();
    }
    if (has_transform) {
        device->PopWorld();
    }
    if (creation_animation) {
        device->PopWorld();
        device->PopModulation();
    }
    if (clip) {
        device->PopClip();
    }
}

void Window::AddChild(const core::ptr<Window>& child) {
    if (child) {
        children.Add(child);
    }
}

void Window::RemoveAllChildren() {
    children.Clear();
}

void Window::UpdateScreenRect(const math::Rect& parent_screen_rect) {
    screen_rect = rect;
    // The rect shifted by the parent's top-left corner: a rect at (10, 20) in a parent at (100,
    // 50) lands at (110, 70).
    screen_rect.Offset(parent_screen_rect.left, parent_screen_rect.top);
    children.UpdateScreenRects(screen_rect);
}

void Window::SetTransform(const math::Matrix4& matrix) {
    transform = matrix;
    has_transform = true;
}

void Window::RestartCreationAnimation() {
    // Only the flag is cleared; the next BeginDraw stamps a new creation_start.
    creation_started = false;
    children.RestartCreationAnimation();
}

}  // namespace gui
