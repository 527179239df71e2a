/*
 * Implements the hand-driven mouse and keyboard: reads come from public fields the test sets,
 * button and key numbers are range-checked before indexing, and typed text is handed over once.
 */
#include "support/hand_input.h"

namespace testsupport {

math::Vector2 HandMouse::GetPosition() {
    return math::Vector2(static_cast<float>(x), static_cast<float>(y));
}

bool HandMouse::IsButtonDown(int32_t button) {
    // Checks the range before indexing, so button 3 or -1 reads as not pressed.
    return button >= 0 && button < 3 && buttons[button];
}

void HandMouse::SetPosition(int32_t to_x, int32_t to_y) {
    x = to_x;
    y = to_y;
    moved_to.push_back(std::to_string(to_x) + " " + std::to_string(to_y));
}

bool HandKeyboard::IsKeyDown(int32_t virtual_key) {
    return virtual_key >= 0 && virtual_key < 256 && keys[virtual_key];
}

std::string HandKeyboard::GetTypedText() {
    std::string drained;
    // The swap leaves typed empty, so a second read returns "".
    drained.swap(typed);
    return drained;
}

}  // namespace testsupport
