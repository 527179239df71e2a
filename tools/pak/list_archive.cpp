/*
 * Prints an archive's entry table to stdout after opening it the same way extraction does. It
 * writes one "name size" line per entry, in table order, and prints repeated names each time they
 * occur.
 */
#include <cstdio>

#include "io/file.h"
#include "io/pak_file.h"
#include "pak/pak_commands.h"

namespace pak {

bool ListArchive(const std::string& archive) {
    core::ptr<io::IStream> stream(new io::File(archive, io::File::kRead));
    if (!stream->IsOpen()) {
        std::fprintf(stderr, "pak: cannot open %s\n", archive.c_str());
        return false;
    }
    io::PakFile pak;
    if (!pak.Open(stream, false)) {
        return false;
    }
    for (const io::PakFile::Entry& entry : pak.GetEntries()) {
        std::printf("%s %d\n", entry.name.c_str(), entry.size);
    }
    return true;
}

}  // namespace pak
