/*
 * Links each entry of the source tree's data folder into the working folder's data folder, leaving
 * any name already present.
 */
#include "support/game_folder.h"

#include <filesystem>

namespace testsupport {

namespace fs = std::filesystem;

void LinkShippedData(const std::string& source_dir, const std::string& folder) {
    const fs::path data = fs::path(folder) / "data";
    fs::create_directories(data);
    for (const auto& entry : fs::directory_iterator(fs::path(source_dir) / "data")) {
        const fs::path link = data / entry.path().filename();
        if (!fs::exists(fs::symlink_status(link))) {
            fs::create_symlink(entry.path(), link);
        }
    }
}

}  // namespace testsupport
