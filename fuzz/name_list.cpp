// Feeds arbitrary bytes to the reader of the preload and texture exception
// lists and checks what it promises: one name per line up to the first zero
// byte, none holding a line feed or a zero byte, and none ending in a
// carriage return.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "io/memory_stream.h"
#include "io/name_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    core::ptr<io::IStream> stream(new io::MemoryStream(data, static_cast<uint32_t>(size)));
    const std::vector<std::string> names = io::ReadNameList(stream);
    const uint8_t* text_end = std::find(data, data + size, 0);
    if (names.size() != static_cast<size_t>(std::count(data, text_end, '\n')) + 1) {
        __builtin_trap();
    }
    for (const std::string& name : names) {
        if ((!name.empty() && name.back() == '\r') || name.find('\n') != std::string::npos ||
            name.find('\0') != std::string::npos) {
            __builtin_trap();
        }
    }
    return 0;
}
