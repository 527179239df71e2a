#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/value.h"

namespace core {

// Every part of the text between delimiters, empty parts included; with a
// min_count, padded with empty texts up to that many (never cut).
std::vector<std::string> SplitString(const std::string& text, const std::string& delimiter,
                                     std::uint32_t min_count = 0);
// The same parts as STRING values.
std::vector<Value> SplitValues(const std::string& text, const std::string& delimiter,
                               std::uint32_t min_count = 0);
// Every occurrence removed, left to right, without overlap.
std::string RemoveAll(const std::string& text, const std::string& substring);
// Only the blank (code 32) is trimmed; tabs and line ends stay.
std::string Trim(const std::string& text);

}  // namespace core
