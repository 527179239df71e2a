#pragma once

#include <cstdint>

namespace platform {

// Windows virtual-key numbers, which screens and scripts compare key codes
// against.
enum VirtualKey : int32_t {
    kVkBackspace = 8,
    kVkTab = 9,
    kVkEnter = 13,
    kVkShift = 16,
    kVkControl = 17,
    kVkAlt = 18,
    kVkEscape = 27,
    kVkSpace = 32,
    kVkPageUp = 33,
    kVkPageDown = 34,
    kVkEnd = 35,
    kVkHome = 36,
    kVkLeft = 37,
    kVkUp = 38,
    kVkRight = 39,
    kVkDown = 40,
    kVkInsert = 45,
    kVkDelete = 46,
    kVkNumpad0 = 96,
    kVkF1 = 112,
    kVkF8 = 119,
    kVkF10 = 121,
    kVkF11 = 122,
};

}  // namespace platform
