#pragma once

#include <cstdint>
#include <string>

#include "art/canvas.h"
#include "art/shapes.h"

namespace art {

// The colours of a landscape: sky from top to bottom, the glow behind the
// hills, and the far and near hills.
struct SkyPalette {
    Rgba sky_top, sky_bottom, glow, far_hills, near_hills;
};

// The play screens' three skies: dawn, lagoon, dusk.
extern const SkyPalette kSkies[3];

// A sky with drifting light bubbles over two rows of hills, 800 x 600
// unless another size is given.
Canvas Landscape(const SkyPalette& palette, uint64_t seed, int width = 800, int height = 600);

// Still water from `top` to the foot of the picture, mirroring what lies
// above it in streaks.
void PaintStillWater(Canvas& canvas, float top);
// Bright orbs of every ball colour drifting over a landscape, bigger and
// softer the nearer they are; none touches `keep_clear`.
void PaintDriftingOrbs(Canvas& canvas, uint64_t seed, int count, const PixelBox& keep_clear);
// Darkens the corners.
void Vignette(Canvas& canvas, float strength);

// Full-screen backgrounds (800 x 600) under <out>/gfx/backgrounds/, with
// their 220 x 160 level-preview miniatures and the preview's fallback
// picture under <out>/gfx/backgrounds/minibacks/; and the 32 x 32 mouse
// cursor under <out>/gfx/mouse/.
bool WriteBackgrounds(const std::string& out);
bool WriteCursor(const std::string& out);

}  // namespace art
