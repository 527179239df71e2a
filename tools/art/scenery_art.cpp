/*
 * Paints whole background pictures and the pointer image and writes them as PNGs under out.
 * Landscape builds a picture pixel by pixel from a SkyPalette: sky gradient, a central glow, faint
 * seeded bubbles, then far and near hill ridges; WriteBackgrounds runs it for each entry of kSkies
 * plus a twilight fallback and saves full-size and 220 x 160 copies. PaintDriftingOrbs,
 * PaintStillWater and Vignette work on a canvas already painted, the water reading back what is
 * above it. Fixed seeds keep every run the same.
 */
#include "art/scenery_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/canvas.h"
#include "art/orb.h"
#include "art/palette.h"
#include "art/random.h"
#include "art/shapes.h"

namespace art {

using namespace palette;

namespace {

// One faint disc in the sky: centre, radius and alpha.
struct Bubble {
    float x, y, r, alpha;
};

// Height of a hill line at column x, in pixels from the top.
float Ridge(float x, float base, float amplitude, float phase) {
    // The same three-sine sum as RidgeAt in the scenery pieces, without a frequency factor; the
    // weights add to 1, so the line stays within base ± amplitude.
    return base + amplitude * (0.6f * std::sin(x * 0.008f + phase) +
                               0.3f * std::sin(x * 0.021f + phase * 2.3f) +
                               0.1f * std::sin(x * 0.053f + phase * 0.7f));
}

}  // namespace

Canvas Landscape(const SkyPalette& palette, uint64_t seed, int width, int height) {
    Random random(seed);
    std::vector<Bubble> bubbles;
    // All bubbles are drawn from the generator before the two ridge phases, so the seed fixes both
    // in that order.
    for (int i = 0; i < 26; ++i) {
        bubbles.push_back({random.Between(0, width), random.Between(0, height * 0.6f),
                           random.Between(12, 60), random.Between(0.05f, 0.16f)});
    }
    float far_phase = random.Between(0, 6.28f), near_phase = random.Between(0, 6.28f);
    Canvas canvas(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float t = static_cast<float>(y) / height;
            Rgba c = Mix(palette.sky_top, palette.sky_bottom, t);
            float gx = (x - width * 0.5f) / width, gy = (y - height * 0.55f) / height;
            // The glow is strongest, 0.55, at mid-width and 0.55 of the height down, fading to
            // none once the normalised squared distance reaches 0.25.
            c = Mix(c, palette.glow, std::clamp(0.55f - 2.2f * (gx * gx + gy * gy), 0.0f, 1.0f));
            canvas.Set(x, y, c);
            for (const Bubble& b : bubbles) {
                // A cheap square test skips bubbles far from this pixel before the hypot.
                if (std::fabs(x - b.x) > b.r + 1 || std::fabs(y - b.y) > b.r + 1) {
                    continue;
                }
                float d = std::hypot(x + 0.5f - b.x, y + 0.5f - b.y) - b.r;
                if (d < 0.5f) {
                    // soft is 0 at the rim and 1 at the centre, so a bubble of alpha 0.1 shows
                    // 0.06 at its edge and 0.1 in the middle.
                    float soft = std::clamp(-d / b.r, 0.0f, 1.0f);
                    canvas.Blend(x, y, {1, 1, 1, b.alpha * (0.6f + 0.4f * soft)}, Coverage(d));
                }
            }
            // Far hills ride ±45 pixels about 0.68 of the height, near ones ±35 about 0.82; near
            // is blended second so it covers the far range.
            float far = Ridge(x + 0.5f, height * 0.68f, 45, far_phase);
            canvas.Blend(x, y, palette.far_hills, Coverage(far - (y + 0.5f)));
            float near = Ridge(x + 0.5f, height * 0.82f, 35, near_phase);
            // Near hills darken by up to 35% over the 120 pixels below their ridge.
            Rgba hill = Scaled(palette.near_hills,
                               1.0f - 0.35f * std::clamp((y - near) / 120.0f, 0.0f, 1.0f));
            canvas.Blend(x, y, hill, Coverage(near - (y + 0.5f)));
        }
    }
    return canvas;
}

void PaintDriftingOrbs(Canvas& canvas, uint64_t seed, int count, const PixelBox& keep_clear) {
    Random random(seed);
    for (int i = 0; i < count; ++i) {
        // Each orb draws four numbers whether or not it is shown, so hiding one never moves the
        // others.
        const float r = random.Between(8, 26);
        const float x = random.Between(0, static_cast<float>(canvas.Width()));
        const float y = random.Between(20, canvas.Height() * 0.75f);
        const int colour = static_cast<int>(random.Next() * 8) % 8;
        // Hidden when the orb's bounding square overlaps keep_clear at all.
        const bool hidden = x + r > keep_clear.x0 && x - r < keep_clear.x1 && y + r > keep_clear.y0 &&
                            y - r < keep_clear.y1;
        if (!hidden) {
            PaintOrb(canvas, x, y, r, kBallColours[colour], 0.55f + r / 60);
        }
    }
}

void PaintStillWater(Canvas& canvas, float top) {
    for (int y = static_cast<int>(top); y < canvas.Height(); ++y) {
        // depth runs from 0 at the waterline to 1 at the bottom row.
        const float depth = (y - top) / (canvas.Height() - top);
        for (int x = 0; x < canvas.Width(); ++x) {
            // The reflection is squeezed: the water is seen at a low angle.
            const int mirror = std::clamp(static_cast<int>(top - (y - top) * 1.8f), 0, canvas.Height() - 1);
            // The reflection tints toward the water colour, 30% at the line to 80% at the bottom.
            Rgba c = Mix(canvas.At(x, mirror), Hex(0x2f5f78), 0.3f + 0.5f * depth);
            const float ripple = std::sin(y * 0.9f + std::sin(x * 0.05f) * 3) * std::sin(x * 0.013f + y * 0.2f);
            // Only ripple peaks above 0.6 add cream, at most 0.24, and less with depth.
            c = Mix(c, kCream, std::max(0.0f, ripple - 0.6f) * 0.6f * (1 - depth));
            c.a = 1;
            canvas.Set(x, y, c);
        }
    }
}

void Vignette(Canvas& canvas, float strength) {
    const float w = static_cast<float>(canvas.Width()), h = static_cast<float>(canvas.Height());
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const float u = (x + 0.5f) / w - 0.5f, v = (y + 0.5f) / h - 0.5f;
            // u² + v² is 0 at the centre and 0.5 at the corners, so the corners get the full
            // strength of darkening.
            const float k = 1 - strength * Smooth(0.12f, 0.5f, u * u + v * v);
            canvas.Set(x, y, Scaled(canvas.At(x, y), k));
        }
    }
}

// Three sky palettes, one per numbered background, picked by index in WriteBackgrounds.
const SkyPalette kSkies[3] = {
        {{0.98f, 0.72f, 0.5f, 1},
         {0.99f, 0.9f, 0.7f, 1},
         {1, 0.97f, 0.85f, 1},
         {0.7f, 0.5f, 0.55f, 1},
         {0.42f, 0.3f, 0.38f, 1}},
        {{0.12f, 0.42f, 0.58f, 1},
         {0.45f, 0.8f, 0.82f, 1},
         {0.8f, 0.97f, 0.95f, 1},
         {0.18f, 0.5f, 0.5f, 1},
         {0.08f, 0.3f, 0.32f, 1}},
        {{0.16f, 0.1f, 0.32f, 1},
         {0.55f, 0.32f, 0.6f, 1},
         {0.95f, 0.6f, 0.75f, 1},
         {0.3f, 0.18f, 0.42f, 1},
         {0.14f, 0.08f, 0.22f, 1}},
};

bool WriteBackgrounds(const std::string& out) {
    const std::string dir = out + "/gfx/backgrounds/";
    bool ok = true;
    for (int i = 0; i < 3; ++i) {
        // Seeds 1000, 1001 and 1002 fix each background's bubbles and hills.
        Canvas background = Landscape(kSkies[i], 1000 + i);
        const std::string name = "background" + std::to_string(i + 1) + ".png";
        // ok &= keeps going after a failed save, so every file is tried and the result is false if
        // any failed.
        ok &= background.SavePng(dir + name, true);
        ok &= background.Resampled(220, 160).SavePng(dir + "minibacks/" + name, true);
    }
    // For a level whose background has no miniature: a quiet slate twilight.
    const SkyPalette twilight = {{0.16f, 0.19f, 0.3f, 1},
                                 {0.36f, 0.41f, 0.56f, 1},
                                 {0.62f, 0.67f, 0.8f, 1},
                                 {0.27f, 0.31f, 0.44f, 1},
                                 {0.15f, 0.18f, 0.26f, 1}};
    // Its own seed, 1100, and saved only as a miniature.
    const Canvas fallback = Landscape(twilight, 1100);
    ok &= fallback.Resampled(220, 160).SavePng(dir + "minibacks/01_01.png", true);
    return ok;
}

// An arrow whose tip is the image's top-left pixel, where the pointer is.
bool WriteCursor(const std::string& out) {
    // Vertices in pixels from the tip at 0,0, running down the left edge, out along the tail and
    // back up to the right wing.
    const std::vector<Vec2> arrow = {{0, 0},      {0, 21},    {5.2f, 16.4f}, {8.8f, 24.6f},
                                     {12.4f, 23}, {8.9f, 15}, {15.2f, 15}};
    auto shape = [&](Vec2 p) { return PolygonDist(p, arrow); };
    Canvas canvas(32, 32);
    // Shadow first: the shape grown by 1 pixel, moved 2 right and down, at 30% black.
    FillShape(canvas, 2, 2, 1, [&](Vec2 p) { return shape(p) - 1.0f; }, {0, 0, 0, 0.3f});
    // The body sits 0.6 pixel in from the corner, filled white with a 1.2 pixel dark outline.
    FillOutlined(canvas, 0.6f, 0.6f, 1, shape, {1, 1, 1, 1}, {0.05f, 0.05f, 0.1f, 1}, 1.2f);
    // A bluish sheen 2 pixels inside the body's edge, limited to the top 12 rows and fading from
    // 55% alpha to none at y = 12.
    FillShape(
        canvas, 0.6f, 0.6f, 1, [&](Vec2 p) { return std::max(shape(p) + 2.0f, p.y - 12.0f); },
        [](Vec2 p, float) {
            return Rgba{0.75f, 0.85f, 1.0f, 0.55f * std::clamp(1 - p.y / 12, 0.0f, 1.0f)};
        });
    return canvas.SavePng(out + "/gfx/mouse/cursor1.png");
}

}  // namespace art
