#pragma once

#include <cstdint>

#include "math/vector2.h"

namespace gui {

// One mouse or keyboard happening as a window's OnEvent receives it. Points
// are in the coordinates of the receiver's parent, where the receiver's own
// rect lives; root_x and root_y keep where the root window saw the mouse.
struct InputEvent {
    // The numbers are those scripts and data see.
    enum Type : int32_t {
        MouseEnter = 0,
        MouseLeave = 1,
        MouseMove = 2,
        ButtonDown = 3,
        ButtonUp = 4,
        KeyDown = 5,
        KeyUp = 6,
        Character = 7,
    };

    // Enter and leave.
    explicit InputEvent(Type event_type) : type(event_type) {}
    InputEvent(Type event_type, const math::Vector2& point)
        : InputEvent(event_type, point, point) {}
    // A mouse move as the root window sends it.
    InputEvent(Type event_type, const math::Vector2& point, const math::Vector2& root)
        : type(event_type), x(point.x), y(point.y), root_x(root.x), root_y(root.y) {}
    // Button events: code is a platform::MouseButton (0 left, 1 right, 2 middle).
    InputEvent(Type event_type, int32_t button, const math::Vector2& point)
        : InputEvent(event_type, button, point, point) {}
    // A mouse move passed on by a container.
    InputEvent(Type event_type, int32_t button, const math::Vector2& point,
               const math::Vector2& root)
        : type(event_type), x(point.x), y(point.y), root_x(root.x), root_y(root.y),
          code(button) {}
    // A typed character.
    InputEvent(Type event_type, char typed) : type(event_type), character(typed) {}
    // Key events: a virtual-key code 0..255.
    InputEvent(Type event_type, int32_t key) : type(event_type), code(key) {}

    math::Vector2 Point() const { return math::Vector2(x, y); }

    Type type;
    float x = 0.0f;
    float y = 0.0f;
    float root_x = 0.0f;
    float root_y = 0.0f;
    int32_t code = -1;
    char character = 0;
};

}  // namespace gui
