// Feeds arbitrary text to the settings parser and checks what it promises:
// every setting has a key that is not empty, holds no line feed and is not a
// comment, and no value holds a line feed.
#include <cstddef>
#include <cstdint>
#include <string>

#include "config/config_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    for (const auto& [key, value] : core::ParseConfigText(text)) {
        if (key.empty() || key[0] == '#' || key.find('\n') != std::string::npos ||
            key.find('=') != std::string::npos || value.find('\n') != std::string::npos) {
            __builtin_trap();
        }
    }
    return 0;
}
