#pragma once

#include "input/ikeyboard.h"

namespace input {

// The keyboard over the SDL platform: reads the key states and the typed
// characters that the platform's run loop records.
class KeyboardSDL : public IKeyboard {
public:
    void Update() override {}
    // Numbers outside 0-255 are never down.
    bool IsKeyDown(int32_t virtual_key) override;
    std::string GetTypedText() override;
};

}  // namespace input
