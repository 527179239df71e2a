#pragma once

#include <string>

namespace core {

// The game's texts are single Windows-1252 bytes, as the fonts draw them and
// the keyboard gives them; the script interpreter and the system speak UTF-8.
// These two convert at those borders, so a text survives the way there and
// back byte for byte.

// Characters the set cannot hold, C1 control codes and malformed sequences
// are dropped.
std::string Utf8ToWindows1252(const std::string& utf8);
// The five bytes the set leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// stand for no character and are dropped.
std::string Windows1252ToUtf8(const std::string& text);

}  // namespace core
