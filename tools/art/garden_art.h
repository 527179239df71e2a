#pragma once

#include <string>

namespace art {

// The three gardens under <out>/gfx/garden/: for each, a background that a
// deformable mesh waves and the still pieces laid over it; and the frame
// sheets of the creatures that fly there. data/gfx/garden/README.md says
// where each piece goes.
bool WriteGardenImages(const std::string& out);

}  // namespace art
