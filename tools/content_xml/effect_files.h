#pragma once

#include <string>

namespace content {

// Every effect template the board plays, under <out>/effects/.
bool WriteEffects(const std::string& out);

}  // namespace content
