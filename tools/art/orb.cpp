/*
 * Draws glossy balls by shading each pixel as a point on a sphere, and holds the eight ball
 * colours. PaintOrb visits the box around the disc, clipped to the canvas, then builds a colour
 * from diffuse light, a highlight and a dark rim. It blends that colour in by the pixel's edge
 * coverage.
 */
#include "art/orb.h"

#include <algorithm>
#include <cmath>

#include "art/shapes.h"

namespace art {

// map_art picks its scenery flower colours from this table by index 0 to 7.
const Rgba kBallColours[8] = {
    {0.90f, 0.16f, 0.16f, 1}, {1.00f, 0.55f, 0.08f, 1}, {1.00f, 0.85f, 0.14f, 1},
    {0.22f, 0.72f, 0.22f, 1}, {0.12f, 0.78f, 0.88f, 1}, {0.18f, 0.34f, 0.95f, 1},
    {0.62f, 0.27f, 0.88f, 1}, {1.00f, 0.47f, 0.76f, 1},
};

void PaintOrb(Canvas& canvas, float cx, float cy, float radius, const Rgba& colour, float alpha) {
    // One pixel of margin on the near side, and two on the far side to make up for int truncation,
    // so the rim's soft edge is not clipped.
    const int x0 = static_cast<int>(cx - radius) - 1, x1 = static_cast<int>(cx + radius) + 2;
    const int y0 = static_cast<int>(cy - radius) - 1, y1 = static_cast<int>(cy + radius) + 2;
    for (int y = std::max(y0, 0); y < std::min(y1, canvas.Height()); ++y) {
        for (int x = std::max(x0, 0); x < std::min(x1, canvas.Width()); ++x) {
            // Coordinates are in radii, so len 1 is the rim. For radius 10, a pixel centre 5 px
            // right of cx has lx 0.5.
            const float lx = (x + 0.5f - cx) / radius, ly = (y + 0.5f - cy) / radius;
            const float len = std::sqrt(lx * lx + ly * ly);
            const float cover = Coverage((len - 1) * radius);
            if (cover <= 0) {
                continue;
            }
            // nz is the sphere's height over the disc. Light from (-0.45, -0.6, 0.66), upper left
            // and toward the viewer, shades it; the 0.2 * ly term lifts the lower half.
            const float nz = std::sqrt(std::max(0.0f, 1 - len * len));
            const float diffuse = std::max(0.0f, -0.45f * lx - 0.6f * ly + 0.66f * nz);
            Rgba c = Scaled(colour, 0.35f + 0.75f * diffuse + 0.2f * std::max(0.0f, ly));
            // A soft window of light up and to the left, and a dark rim.
            const float hx = lx + 0.36f, hy = ly + 0.42f;
            // A tight highlight centred at (-0.36, -0.42) radii and squeezed vertically by the 1.6
            // factor. At its centre shine is 1, so the pixel becomes 85% white.
            const float shine = std::exp(-(hx * hx + hy * hy * 1.6f) / 0.05f);
            c = Mix(c, {1, 1, 1, 1}, 0.85f * shine);
            // The rim darkens over len 0.86 to 1, going 60% of the way toward a quarter-bright
            // colour at the edge.
            c = Mix(c, Scaled(colour, 0.25f), std::clamp((len - 0.86f) / 0.14f, 0.0f, 1.0f) * 0.6f);
            c.a = alpha;
            canvas.Blend(x, y, c, cover);
        }
    }
}

}  // namespace art
