/*
 * Reads the key and typed-character state that the platform records, fetching the platform again
 * on every call.
 */
#include "input/keyboard_sdl.h"

#include "platform/platform.h"

namespace input {

bool KeyboardSDL::IsKeyDown(int32_t virtual_key) {
    platform::IPlatform* platform = platform::Platform::Instance()->GetImplementation();
    // The bound is the size of the platform's key table, so any number without an entry there
    // reads as up.
    if (platform == nullptr || virtual_key < 0 ||
        virtual_key >= static_cast<int32_t>(platform->Input().key_down.size())) {
        return false;
    }
    return platform->Input().key_down[virtual_key];
}

std::string KeyboardSDL::GetTypedText() {
    platform::IPlatform* platform = platform::Platform::Instance()->GetImplementation();
    std::string text;
    if (platform == nullptr) {
        return text;
    }
    // The queue is taken by reference and emptied, so each character is returned once. A second
    // call with nothing typed in between gets an empty string.
    auto& typed = platform->Input().typed_chars;
    while (!typed.empty()) {
        text += typed.front();
        typed.pop();
    }
    return text;
}

}  // namespace input
