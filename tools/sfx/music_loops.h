#pragma once

#include <vector>

#include "sfx/effect_sounds.h"

namespace sfx {

// Short loops for data/music/: whatever rings past a loop's end is
// folded back onto its start, so the loop repeats without a seam.
std::vector<NamedSound> MusicLoops();

}  // namespace sfx
