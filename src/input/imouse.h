#pragma once

#include <cstdint>

#include "math/vector2.h"

namespace input {

// The mouse as the game reads it, once per frame, in logical screen pixels.
class IMouse {
public:
    virtual ~IMouse() = default;
    // Samples the pointer; called once per frame.
    virtual void Update() = 0;
    virtual int32_t GetX() = 0;
    virtual int32_t GetY() = 0;
    virtual math::Vector2 GetPosition() = 0;
    // 0 left, 1 right, 2 middle.
    virtual bool IsButtonDown(int32_t button) = 0;
    // Moves the system pointer; the position read changes with the next Update.
    virtual void SetPosition(int32_t x, int32_t y) = 0;
};

}  // namespace input
