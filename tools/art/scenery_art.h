#pragma once

#include <cstdint>
#include <string>

#include "art/canvas.h"

namespace art {

// The colours of a landscape: sky from top to bottom, the glow behind the
// hills, and the far and near hills.
struct SkyPalette {
    Rgba sky_top, sky_bottom, glow, far_hills, near_hills;
};

// The play screens' three skies: dawn, lagoon, dusk.
extern const SkyPalette kSkies[3];

// An 800 x 600 sky with drifting light bubbles over two rows of hills.
Canvas Landscape(const SkyPalette& palette, uint64_t seed);

// Full-screen backgrounds (800 x 600) under <out>/gfx/backgrounds/, with
// their 220 x 160 level-preview miniatures and the preview's fallback
// picture under <out>/gfx/backgrounds/minibacks/; and the 32 x 32 mouse
// cursor under <out>/gfx/mouse/.
bool WriteBackgrounds(const std::string& out);
bool WriteCursor(const std::string& out);

}  // namespace art
