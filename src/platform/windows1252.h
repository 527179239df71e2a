#pragma once

#include <string>

namespace platform {

// Re-encodes UTF-8 text as single Windows-1252 bytes, the character set that
// game texts and fonts use. Characters the set cannot hold, C1 control codes
// and malformed sequences are dropped.
std::string Utf8ToWindows1252(const std::string& utf8);

}  // namespace platform
