/*
 * Strips loader progress lines from captured log output and finds "LOAD: " lines whose path is not
 * a regular file. Progress lines are recognised by prefix alone.
 */
#include "support/loader_log.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

namespace testsupport {

namespace {

// A line counts as progress when it starts with any of these.
const char* const kProgressPrefixes[] = {"LOAD: ", "Loading texture ", "Loading sample ",
                                         "Loading font ", "Font loaded in "};
const std::string kLoadPrefix = "LOAD: ";

}  // namespace

bool IsLoaderProgressLine(const std::string& line) {
    return std::any_of(std::begin(kProgressPrefixes), std::end(kProgressPrefixes),
                       [&](const char* prefix) { return line.rfind(prefix, 0) == 0; });
}

std::vector<std::string> WithoutLoaderProgress(const std::vector<std::string>& lines) {
    std::vector<std::string> kept;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(kept),
                 [](const std::string& line) { return !IsLoaderProgressLine(line); });
    return kept;
}

std::vector<std::string> MissingLoads(const std::vector<std::string>& lines) {
    std::vector<std::string> missing;
    for (const std::string& line : lines) {
        if (line.rfind(kLoadPrefix, 0) == 0) {
            std::string path = line.substr(kLoadPrefix.size());
            // Strips trailing CR and LF, e.g. "LOAD: data/a.png\r\n" checks "data/a.png"; for a
            // path made only of those characters, find_last_not_of gives npos, npos + 1 wraps to 0
            // and the whole path is erased.
            path.erase(path.find_last_not_of("\r\n") + 1);
            // A relative path is checked against the current working folder, and a directory
            // counts as missing.
            if (!std::filesystem::is_regular_file(path)) {
                missing.push_back(path);
            }
        }
    }
    return missing;
}

}  // namespace testsupport
