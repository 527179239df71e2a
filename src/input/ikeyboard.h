#pragma once

#include <cstdint>
#include <string>

namespace input {

// The keyboard as the game reads it: keys by virtual-key number, and the text
// typed since the last read.
class IKeyboard {
public:
    virtual ~IKeyboard() = default;
    virtual void Update() = 0;
    virtual bool IsKeyDown(int32_t virtual_key) = 0;
    // Drains the typed characters, oldest first.
    virtual std::string GetTypedText() = 0;
};

}  // namespace input
