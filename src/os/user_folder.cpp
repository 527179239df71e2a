/*
 * Finds the per-user data folder from XDG_DATA_HOME, HOME or the password database, accepting only
 * absolute paths, and creates folder chains with mode 0700.
 */
#include "os/user_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace os {

namespace {

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return home;
    }
    const passwd* entry = getpwuid(getuid());
    if (entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] == '/') {
        return entry->pw_dir;
    }
    return "";
}

bool IsFolder(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

std::string GetDataHome() {
    // The base directory rules ignore a relative XDG_DATA_HOME.
    const char* data_home = std::getenv("XDG_DATA_HOME");
    if (data_home != nullptr && data_home[0] == '/') {
        return data_home;
    }
    const std::string home = HomeFolder();
    return home.empty() ? "" : home + "/.local/share";
}

bool MakeFolders(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    // Searching from index 1 skips a leading slash, so "/a/b/c" makes "/a" then "/a/b"; these
    // results are ignored, and only the last mkdir and the check below decide.
    for (std::string::size_type slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        mkdir(path.substr(0, slash).c_str(), 0700);
    }
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        return false;
    }
    // The path may already exist as a file, giving EEXIST, so the final test confirms a folder.
    return IsFolder(path);
}

}  // namespace os
