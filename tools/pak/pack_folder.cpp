#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "io/file.h"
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

}  // namespace

bool PackFolder(const std::string& folder, const std::string& archive) {
    if (!fs::is_directory(folder)) {
        std::fprintf(stderr, "pak: %s is not a folder\n", folder.c_str());
        return false;
    }
    std::vector<std::string> names;
    if (!CollectNames(folder, archive, names)) {
        return false;
    }
    io::PakFile pak;
    for (const std::string& name : names) {
        if (!io::IsSafeResourceName(name)) {
            std::fprintf(stderr, "pak: the game cannot load %s; pack a folder below this one\n",
                         name.c_str());
            return false;
        }
        pak.AddEntry(name);
    }
    bool written = pak.Write(core::ptr<io::IStream>(new io::File(archive, io::File::kWrite)));
    if (!written) {
        std::error_code ignored;
        fs::remove(archive, ignored);
    }
    return written;
}

}  // namespace pak
