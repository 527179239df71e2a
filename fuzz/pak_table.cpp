// Feeds arbitrary bytes to the archive table reader as a whole archive, then
// opens and reads every entry it accepted. Memory streams ignore the scramble
// key, so the input is the table as the reader sees it.
#include <cstddef>
#include <cstdint>

#include "io/memory_stream.h"
#include "io/pak_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    core::ptr<io::IStream> archive(new io::MemoryStream(data, static_cast<uint32_t>(size)));
    io::PakFile pak;
    pak.Open(archive, true);
    uint8_t buffer[256];
    for (const io::PakFile::Entry& entry : pak.GetEntries()) {
        core::ptr<io::IStream> stream = pak.OpenEntry(entry.name);
        while (stream && stream->Read(buffer, sizeof buffer) > 0) {
        }
    }
    return 0;
}
