#pragma once

#include <vector>

#include "art/canvas.h"

namespace art {

// The look of a rounded box: a dark outline, a bevelled rim lit from above,
// a one-pixel seam inside it and a body shaded from top to bottom, with an
// optional sheen on the upper half, a shade under the top edge for sunken
// boxes and a soft shadow cast below.
struct BoxLook {
    float corner = 8;  // radius, pixels
    Rgba outline;
    float outline_px = 0;
    Rgba rim_top, rim_bottom;
    float rim_px = 0;
    Rgba seam;  // transparent for none
    std::vector<Rgba> body;  // colours spread evenly from the top down
    float gloss = 0;         // alpha of the sheen
    float inner_shadow = 0;  // alpha of the shade under the top edge
    Rgba drop;               // colour and alpha of the cast shadow
    float drop_px = 4;       // its softness
    float drop_dy = 2;       // how far below the box it falls
};

// Colour `t` of the way (0..1) along evenly spread stops.
Rgba Gradient(const std::vector<Rgba>& stops, float t);

// Paints the box with its top-left corner at (left, top).
void PaintBox(Canvas& canvas, float left, float top, float width, float height,
              const BoxLook& look);

}  // namespace art
