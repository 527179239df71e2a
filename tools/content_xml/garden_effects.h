#pragma once

#include <string>

namespace content {

// The living things of the three gardens under <out>/effects/garden/: flocks,
// drifting leaves and petals, glints, fireflies and falling stars. Each is
// made for an effect holder that covers the 800 x 600 screen, whose centre
// every part of it takes; flocks, flights and their bounds stand in screen
// coordinates.
bool WriteGardenEffects(const std::string& out);

}  // namespace content
