#pragma once

#include <cstdint>

namespace platform {

// What the system's window messages come down to for the run loop.
struct SystemEvent {
    enum Kind {
        kNone,
        kKeyDown,     // code: virtual-key number
        kKeyUp,       // code: virtual-key number
        kCharacter,   // code: the character's byte
        kButtonDown,  // code: MouseButton
        kButtonUp,    // code: MouseButton
        kActivate,    // the window became the active one
        kDeactivate,  // the window lost activation
        kQuit,        // close button or quit request
        kMinimized,   // the window went to the task bar
        kRestored,    // the window came back from the task bar
    };
    Kind kind = kNone;
    int32_t code = 0;
};

}  // namespace platform
