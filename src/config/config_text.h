#pragma once

#include <string>
#include <utility>
#include <vector>

namespace core {

using ConfigSettings = std::vector<std::pair<std::string, std::string>>;

// The settings of a "config.cfg"-style text, in file order (duplicates kept;
// the later one is meant to win). One "key = value" per line; blanks, tabs and
// carriage returns around key and value are ignored; a line starting with "#"
// is a comment; the value is everything after the first "=" and loses a
// leading double quote and then a trailing one. Lines without "=" and lines
// with an empty key are skipped.
ConfigSettings ParseConfigText(const std::string& text);

}  // namespace core
