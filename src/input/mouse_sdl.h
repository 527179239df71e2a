#pragma once

#include <memory>

#include "input/imouse.h"
#include "input/system_pointer.h"

namespace input {

// The mouse over the SDL platform. Buttons come from the platform's input
// state; the position is sampled once per frame. Hides the system pointer
// while it is over the game's frame, where the game draws its own, unless the
// game asked to see the system pointer.
class MouseSDL : public IMouse {
public:
    // Switches on the platform's recording of buttons.
    MouseSDL();
    explicit MouseSDL(std::unique_ptr<SystemPointer> pointer);

    void Update() override;
    int32_t GetX() override { return x_; }
    int32_t GetY() override { return y_; }
    math::Vector2 GetPosition() override;
    bool IsButtonDown(int32_t button) override;
    void SetPosition(int32_t x, int32_t y) override;

    virtual bool IsSystemCursorHidden() const { return !system_cursor_shown_; }

private:
    std::unique_ptr<SystemPointer> pointer_;
    // The last position seen inside the frame.
    int32_t x_ = 0;
    int32_t y_ = 0;
    bool system_cursor_shown_ = true;
};

}  // namespace input
