/*
 * Tracks the pointer through a SystemPointer. Each Update reads it, keeps the last position inside
 * the frame, and hides or shows the system cursor as the pointer crosses the frame's edge. Button
 * states come from the platform's recorded input, which the constructor switches on.
 */
#include "input/mouse_sdl.h"

#include <utility>

#include "core/log.h"
#include "platform/platform.h"

namespace input {

MouseSDL::MouseSDL() : MouseSDL(MakeSdlPointer()) {}

MouseSDL::MouseSDL(std::unique_ptr<SystemPointer> pointer) : pointer_(std::move(pointer)) {
    platform::IPlatform* platform = platform::Platform::Instance()->GetImplementation();
    // Button recording is switched on only if a platform exists when the mouse is built.
    if (platform != nullptr) {
        platform->Input().record_buttons = true;
    }
}

void MouseSDL::Update() {
    PointerReading reading;
    // A failed read keeps the previous position and cursor state.
    if (!pointer_->Read(&reading)) {
        return;
    }
    // Right and bottom edges lie outside, as for any rectangle here.
    const bool inside = reading.x >= 0 && reading.y >= 0 && reading.x < reading.frame_width &&
                        reading.y < reading.frame_height;
    const bool game_shows_cursor = platform::Platform::Instance()->IsCursorShown();
    // The flag makes SetVisible run only on a change, and while IsCursorShown is true the system
    // cursor is left alone. Outside the frame the position keeps its last inside value: with an
    // 800 by 600 frame, a reading of (800, 10) leaves x_ and y_ unchanged.
    if (inside) {
        if (system_cursor_shown_ && !game_shows_cursor) {
            pointer_->SetVisible(false);
            system_cursor_shown_ = false;
            core::Log::Instance()->Write("SYSTEM CURSOR OFF");
        }
        x_ = reading.x;
        y_ = reading.y;
    } else if (!system_cursor_shown_ && !game_shows_cursor) {
        pointer_->SetVisible(true);
        system_cursor_shown_ = true;
        core::Log::Instance()->Write("SYSTEM CURSOR ON");
    }
}

math::Vector2 MouseSDL::GetPosition() {
    return math::Vector2(static_cast<float>(x_), static_cast<float>(y_));
}

bool MouseSDL::IsButtonDown(int32_t button) {
    platform::IPlatform* platform = platform::Platform::Instance()->GetImplementation();
    if (platform == nullptr || button < 0 || button >= platform::kMouseButtonCount) {
        return false;
    }
    return platform->Input().button_down[button];
}

void MouseSDL::SetPosition(int32_t x, int32_t y) {
    // x_ and y_ follow only on the next Update that reads the pointer inside the frame.
    pointer_->MoveTo(x, y);
}

}  // namespace input
