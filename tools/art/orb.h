#pragma once

#include "art/canvas.h"

namespace art {

// A glossy ball of the given colour lit from the upper left, as the board's
// balls are, for scenery, the logo and icons; `alpha` fades it as a whole.
void PaintOrb(Canvas& canvas, float cx, float cy, float radius, const Rgba& colour,
              float alpha = 1.0f);

// The eight ball colours, in the board's order.
extern const Rgba kBallColours[8];

}  // namespace art
