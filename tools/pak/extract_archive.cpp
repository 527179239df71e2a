/*
 * Unpacks a pak archive into a destination folder. ExtractArchive opens the archive read-only and
 * walks its entry table in order. It hands each name seen for the first time to ExtractEntry,
 * which makes parent folders, reads the entry whole into memory and writes it out. A failed entry
 * is reported and makes the result false, but later entries are still extracted.
 */
#include <cstdio>
#include <filesystem>
#include <unordered_set>
#include <vector>

#include "io/file.h"
#include "io/pak_file.h"
#include "io/resource_name.h"
#include "pak/pak_commands.h"

namespace pak {

namespace fs = std::filesystem;

namespace {

bool ExtractEntry(const io::PakFile& pak, const std::string& name, const fs::path& destination) {
    // Only names that IsSafeResourceName accepts are ever joined onto destination.
    if (name.empty() || !io::IsSafeResourceName(name)) {
        std::fprintf(stderr, "pak: skipped %s: it would land outside %s\n", name.c_str(),
                     destination.c_str());
        return false;
    }
    const fs::path target = destination / name;
    std::error_code error;
    // The error is not checked here; a folder that could not be made shows up as the output file
    // failing to open.
    fs::create_directories(target.parent_path(), error);
    core::ptr<io::IStream> entry = pak.OpenEntry(name);
    std::vector<char> bytes(static_cast<size_t>(entry->GetSize()));
    const int32_t delivered = entry->Read(bytes.data(), static_cast<uint32_t>(bytes.size()));
    io::File out(target.string(), io::File::kWrite);
    // A short read counts as failure even when the output opened, and no bytes are written for
    // that entry.
    if (!out.IsOpen() || delivered != entry->GetSize()) {
        std::fprintf(stderr, "pak: cannot extract %s\n", name.c_str());
        return false;
    }
    out.Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
    return true;
}

}  // namespace

bool ExtractArchive(const std::string& archive, const std::string& destination) {
    core::ptr<io::IStream> stream(new io::File(archive, io::File::kRead));
    if (!stream->IsOpen()) {
        std::fprintf(stderr, "pak: cannot open %s\n", archive.c_str());
        return false;
    }
    io::PakFile pak;
    if (!pak.Open(stream, false)) {
        return false;
    }
    bool all_extracted = true;
    std::unordered_set<std::string> done;
    for (const io::PakFile::Entry& entry : pak.GetEntries()) {
        // insert().second is false for a repeated name, so only the first entry with that name is
        // extracted.
        if (done.insert(entry.name).second) {
            // ExtractEntry is called before the && so that an earlier failure does not skip later
            // entries.
            all_extracted = ExtractEntry(pak, entry.name, destination) && all_extracted;
        }
    }
    return all_extracted;
}

}  // namespace pak
