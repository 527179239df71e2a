#pragma once

#include <string>
#include <vector>

#include "core/ptr.h"
#include "io/stream.h"

namespace io {

// A list of resource names, one per line, as the preload lists and the
// texture exception list hold them. Lines are separated by a line feed, and
// every line is a name, an empty one included (so is the one after a final
// line feed, and the empty text is one empty name). Nothing is trimmed but
// the carriage returns that end a line, so a list saved with CR LF names the
// same files. The text ends at its first zero byte.
std::vector<std::string> ParseNameList(const std::string& text);

// The names of the whole stream, read from its start; none without a stream.
std::vector<std::string> ReadNameList(const core::ptr<IStream>& stream);

}  // namespace io
