#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "input/ikeyboard.h"
#include "input/imouse.h"
#include "math/vector2.h"

namespace testsupport {

// A mouse the test moves and presses by hand; SetPosition moves it at once.
class HandMouse : public input::IMouse {
public:
    void Update() override {}
    int32_t GetX() override { return x; }
    int32_t GetY() override { return y; }
    math::Vector2 GetPosition() override;
    // False for a button number the mouse does not have.
    bool IsButtonDown(int32_t button) override;
    void SetPosition(int32_t to_x, int32_t to_y) override;

    int32_t x = 0;
    int32_t y = 0;
    // Left, right, middle.
    bool buttons[3] = {};
    // Every SetPosition, as "x y".
    std::vector<std::string> moved_to;
};

// A keyboard whose keys and typed text the test sets; the typed text is
// drained by each read, as the real keyboard's is.
class HandKeyboard : public input::IKeyboard {
public:
    void Update() override {}
    // False for a key number outside the virtual-key table.
    bool IsKeyDown(int32_t virtual_key) override;
    std::string GetTypedText() override;

    bool keys[256] = {};
    std::string typed;
};

}  // namespace testsupport
