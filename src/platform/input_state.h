#pragma once

#include <array>
#include <queue>

namespace platform {

// Mouse buttons, as indices into InputState::button_down.
enum MouseButton { kLeftButton = 0, kRightButton = 1, kMiddleButton = 2, kMouseButtonCount = 3 };

// What the platform's message handling records and the input devices read.
struct InputState {
    // Button messages are ignored until a mouse device exists to read them.
    bool record_buttons = false;
    std::array<bool, kMouseButtonCount> button_down{};
    // Indexed by virtual-key number; true while that key is down.
    std::array<bool, 256> key_down{};
    // Characters typed since the keyboard last drained the queue, oldest first.
    std::queue<char> typed_chars;
};

}  // namespace platform
