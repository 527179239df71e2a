// Feeds arbitrary bytes to the reader of the preload and texture exception
// lists and checks what it promises: no name is empty or holds a line feed or
// a zero byte, and none ends in a carriage return.
#include <cstddef>
#include <cstdint>
#include <string>

#include "io/memory_stream.h"
#include "io/name_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    core::ptr<io::IStream> stream(new io::MemoryStream(data, static_cast<uint32_t>(size)));
    for (const std::string& name : io::ReadNameList(stream)) {
        if (name.empty() || name.back() == '\r' || name.find('\n') != std::string::npos ||
            name.find('\0') != std::string::npos) {
            __builtin_trap();
        }
    }
    return 0;
}
