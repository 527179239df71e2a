#pragma once

#include <string>
#include <utility>
#include <vector>

namespace core {

// The settings of a "config.cfg"-style text, in file order (duplicates kept;
// the later one is meant to win). One "key = value" per line; blanks, tabs and
// carriage returns around key and value are ignored; a line starting with "#"
// is a comment; the value is everything after the first "=" and loses a
// leading double quote and then a trailing one. Lines without "=" and lines
// with an empty key are skipped and counted.
struct ConfigText {
    std::vector<std::pair<std::string, std::string>> settings;
    // Lines that are neither blank, comments nor settings.
    int malformed_lines = 0;
};

ConfigText ParseConfigText(const std::string& text);

}  // namespace core
