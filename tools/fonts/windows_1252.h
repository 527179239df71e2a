#pragma once

#include <cstdint>

namespace fonts {

// The Unicode code point a Windows-1252 byte stands for, or 0 for the five
// bytes that code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D).
uint32_t Windows1252ToUnicode(uint8_t byte);

}  // namespace fonts
