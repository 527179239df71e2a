/*
 * Saves the current folder, switches to the given one, which throws on failure, and switches back
 * on destruction while ignoring errors.
 */
#include "support/working_folder.h"

#include <filesystem>

namespace testsupport {

WorkingFolder::WorkingFolder(const std::string& path)
    : previous_(std::filesystem::current_path().string()) {
    // If this throws, construction fails and no destructor runs, so the working folder is left as
    // it was.
    std::filesystem::current_path(path);
}

WorkingFolder::~WorkingFolder() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
}

}  // namespace testsupport
