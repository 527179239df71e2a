#pragma once

#include <string>

namespace testsupport {

// The loader reads from `folder` alone, as the game reads its working
// folder: names like "data/gfx/a.png" are found below it.
void LoadOnlyFrom(const std::string& folder);

}  // namespace testsupport
