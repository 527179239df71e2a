#pragma once

#include <string>

namespace art {

// Under <out>/gfx/gui/: the level map's background with the four episodes'
// scenery and the path through them, the level markers in their looks and
// a ribbon for an episode's name.
bool WriteMapImages(const std::string& out);

}  // namespace art
