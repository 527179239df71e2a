// Typed text arrives from the system as UTF-8 of any shape; the conversion
// must never read past it and must give one byte or none per character.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/windows1252.h"
#include "platform/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string converted = core::Utf8ToWindows1252(text);
    if (converted.size() > text.size()) {
        __builtin_trap();
    }
    // The command line splits text of the same origin.
    const platform::CommandLine command_line(text);
    for (const std::string& key : command_line.GetOptionNames()) {
        if (key.size() < 2 || key[0] != '-') {
            __builtin_trap();
        }
    }
    return 0;
}
