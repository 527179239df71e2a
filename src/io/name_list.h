#pragma once

#include <string>
#include <vector>

#include "core/ptr.h"
#include "io/stream.h"

namespace io {

// A list of resource names, one per line, as the preload lists and the
// texture exception list hold them. A line ends at a line feed; carriage
// returns before it are dropped and empty lines are skipped, so a list
// written on any system reads alike. The text ends at its first zero byte.
std::vector<std::string> ParseNameList(const std::string& text);

// The names of the whole stream, read from its start.
std::vector<std::string> ReadNameList(const core::ptr<IStream>& stream);

}  // namespace io
