#include "art/particle_art.h"

#include <algorithm>
#include <cmath>

#include "art/canvas.h"

namespace art {

namespace {

// White everywhere; the shape lives in the alpha channel only, so a
// particle's colour comes whole from its system.
Canvas AlphaPicture(int size, float (*alpha)(float dx, float dy)) {
    Canvas canvas(size, size);
    const float centre = size * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = (x + 0.5f - centre) / centre;
            const float dy = (y + 0.5f - centre) / centre;
            canvas.Set(x, y, {1.0f, 1.0f, 1.0f, std::clamp(alpha(dx, dy), 0.0f, 1.0f)});
        }
    }
    return canvas;
}

// Bright core fading smoothly to nothing at the rim.
float Glow(float dx, float dy) {
    const float r = std::hypot(dx, dy);
    const float falloff = std::max(0.0f, 1.0f - r);
    return falloff * falloff * (1.0f + 0.6f * std::max(0.0f, 1.0f - 3.0f * r));
}

// Two thin crossed rays over a small glow.
float Glint(float dx, float dy) {
    const float r = std::hypot(dx, dy);
    const float along = std::max(0.0f, 1.0f - r);
    const float ray_h = std::exp(-dy * dy * 180.0f) * along;
    const float ray_v = std::exp(-dx * dx * 180.0f) * along;
    const float core = std::max(0.0f, 1.0f - 2.5f * r);
    return std::max({ray_h, ray_v, core * core});
}

// A rounded petal, narrower at its foot.
float Petal(float dx, float dy) {
    const float width = 0.55f * (1 - 0.35f * dy);
    const float d = std::hypot(dx / width, dy / 0.9f);
    return std::clamp((1 - d) * 8, 0.0f, 1.0f) * (0.85f + 0.15f * (1 - d));
}

// A pointed leaf with a paler midrib.
float Leaf(float dx, float dy) {
    const float half = 0.45f * std::max(0.0f, 1 - dy * dy);
    const float edge = std::clamp((half - std::fabs(dx)) * 12, 0.0f, 1.0f);
    const float rib = std::exp(-dx * dx * 400) * 0.25f;
    return edge * (0.9f - rib);
}

}  // namespace

bool WriteParticles(const std::string& out) {
    bool ok = AlphaPicture(32, &Glow).SavePng(out + "/gfx/particles/spark.png");
    ok &= AlphaPicture(32, &Glint).SavePng(out + "/gfx/particles/glint.png");
    // Flashes and beams stretch their glow over many cells.
    ok &= AlphaPicture(128, &Glow).SavePng(out + "/gfx/particles/glow.png");
    // Falling petals and drifting leaves of the gardens.
    ok &= AlphaPicture(32, &Petal).SavePng(out + "/gfx/particles/petal.png");
    ok &= AlphaPicture(32, &Leaf).SavePng(out + "/gfx/particles/leaf.png");
    return ok;
}

}  // namespace art
