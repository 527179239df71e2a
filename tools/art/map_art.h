#pragma once

#include <string>

#include "art/shapes.h"

namespace art {

// Where the level map's 24 stepping stones lie on map_background.png, level
// 1 first: six each through Morning Pond (lower left), Garden Paths (lower
// right), Lantern Hall (upper right) and Starfall Summit (upper left).
extern const Vec2 kMapStones[24];

// Under <out>/gfx/gui/: the level map's background with the four episodes'
// scenery and the path through them, the level markers in their looks and
// a ribbon for an episode's name.
bool WriteMapImages(const std::string& out);

}  // namespace art
