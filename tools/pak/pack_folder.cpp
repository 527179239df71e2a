#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <vector>

#include "io/atomic_file.h"
#include "io/pak_file.h"
#include "io/resource_name.h"
#include "pak/pak_commands.h"

namespace pak {

namespace fs = std::filesystem;

namespace {

// Every regular file below the folder except the archive being written.
bool CollectNames(const fs::path& folder, const fs::path& archive,
                  std::vector<std::string>& names) {
    std::error_code error;
    const fs::path output = fs::weakly_canonical(archive, error);
    fs::recursive_directory_iterator walk(folder, error);
    for (; !error && walk != fs::recursive_directory_iterator(); walk.increment(error)) {
        std::error_code unreadable;
        if (!walk->is_regular_file(unreadable) ||
            fs::weakly_canonical(walk->path(), unreadable) == output) {
            continue;
        }
        names.push_back(walk->path().lexically_normal().generic_string());
    }
    if (error) {
        std::fprintf(stderr, "pak: cannot read %s: %s\n", folder.c_str(), error.message().c_str());
        return false;
    }
    std::sort(names.begin(), names.end());
    return true;
}

// The format holds sizes and offsets as signed 32-bit numbers, so every file
// and the archive as a whole must stay below 2 GiB. Measured before anything
// is read, so that nothing is packed that would come back cut or wrapped.
bool FitsTheFormat(const std::vector<std::string>& names) {
    constexpr uintmax_t kLargest = std::numeric_limits<int32_t>::max();
    uintmax_t archive = 4;
    for (const std::string& name : names) {
        std::error_code error;
        const uintmax_t size = fs::file_size(name, error);
        if (error) {
            std::fprintf(stderr, "pak: cannot measure %s: %s\n", name.c_str(),
                         error.message().c_str());
            return false;
        }
        if (size > kLargest) {
            std::fprintf(stderr, "pak: %s is %ju bytes; an archive holds files of at most %ju\n",
                         name.c_str(), size, kLargest);
            return false;
        }
        archive += 12 + name.size() + size;
        if (archive > kLargest) {
            std::fprintf(stderr, "pak: the archive would pass %ju bytes at %s; pack fewer files\n",
                         kLargest, name.c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

bool PackFolder(const std::string& folder, const std::string& archive) {
    if (!fs::is_directory(folder)) {
        std::fprintf(stderr, "pak: %s is not a folder\n", folder.c_str());
        return false;
    }
    // A killed run's temporary archive may lie in the folder being packed.
    io::AtomicFile::RemoveStaleTemporaries(archive);
    std::vector<std::string> names;
    if (!CollectNames(folder, archive, names)) {
        return false;
    }
    for (const std::string& name : names) {
        if (!io::IsSafeResourceName(name)) {
            std::fprintf(stderr, "pak: the game cannot load %s; pack a folder below this one\n",
                         name.c_str());
            return false;
        }
    }
    if (!FitsTheFormat(names)) {
        return false;
    }
    io::PakFile pak;
    for (const std::string& name : names) {
        pak.AddEntry(name);
    }
    // Written beside the archive and put in its place whole, so a failure
    // leaves the archive that was there before, or none.
    core::ptr<io::AtomicFile> file(new io::AtomicFile(archive));
    if (!pak.Write(file) || !file->Commit()) {
        std::fprintf(stderr, "pak: %s not written\n", archive.c_str());
        return false;
    }
    return true;
}

}  // namespace pak
