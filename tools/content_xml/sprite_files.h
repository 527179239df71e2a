#pragma once

#include <string>

namespace content {

// Every ball, token and plate-highlight sprite under <out>/sprites/.
bool WriteSprites(const std::string& out);

}  // namespace content
