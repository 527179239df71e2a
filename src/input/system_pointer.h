#pragma once

#include <cstdint>
#include <memory>

namespace input {

// Where the system's pointer is, in logical pixels of the game's frame.
struct PointerReading {
    // May lie outside the frame.
    int32_t x = 0;
    int32_t y = 0;
    int32_t frame_width = 0;
    int32_t frame_height = 0;
};

// What the mouse needs of the window system.
class SystemPointer {
public:
    virtual ~SystemPointer() = default;
    // False while there is no window to read against.
    virtual bool Read(PointerReading* reading) = 0;
    // Moves the pointer to a point of the frame.
    virtual void MoveTo(int32_t x, int32_t y) = 0;
    virtual void SetVisible(bool visible) = 0;
};

// The pointer over the SDL platform's main window.
std::unique_ptr<SystemPointer> MakeSdlPointer();

}  // namespace input
