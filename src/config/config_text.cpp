/*
 * Parses config text line by line into key and value pairs, trimming blanks and dropping comment
 * lines and the quotes around a value.
 */
#include "config/config_text.h"

#include "core/strings.h"

namespace core {

namespace {

std::string TrimLeft(const std::string& text, const char* characters) {
    size_t first = text.find_first_not_of(characters);
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string TrimRight(const std::string& text, const char* characters) {
    size_t last = text.find_last_not_of(characters);
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

// Only a value that starts with a quote loses a trailing one, so abc" is kept whole.
std::string Unquote(std::string value) {
    if (value.empty() || value.front() != '"') {
        return value;
    }
    value.erase(0, 1);
    if (!value.empty() && value.back() == '"') {
        value.pop_back();
    }
    return value;
}

}  // namespace

ConfigSettings ParseConfigText(const std::string& text) {
    ConfigSettings settings;
    for (const std::string& raw_line : SplitString(text, "\n")) {
        std::string line = TrimLeft(raw_line, " \t");
        size_t equals = line.find('=');
        // This runs after the left trim, so an indented "#" line is a comment too, and line is
        // never empty because it holds "=".
        if (equals == std::string::npos || line[0] == '#') {
            continue;
        }
        std::string key = TrimRight(line.substr(0, equals), " \t\r");
        if (key.empty()) {
            continue;
        }
        // Lines are split at LF only, so the CR of a CR LF file is trimmed off here.
        std::string value = TrimRight(TrimLeft(line.substr(equals + 1), " \t\r\n"), " \t\r\n");
        settings.emplace_back(key, Unquote(value));
    }
    return settings;
}

}  // namespace core
