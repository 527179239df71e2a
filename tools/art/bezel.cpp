/*
 * Paints rounded, bevelled boxes onto a Canvas. Gradient picks a colour along evenly spread stops.
 * PaintBox scans the box's bounds, widened by the cast shadow's reach, and blends the shadow first
 * at each pixel. It then builds the box colour from the body gradient up through sheen, inner
 * shade, seam, rim and outline, and blends that by the edge coverage from BoxDist.
 */
#include "art/bezel.h"

#include <algorithm>
#include <cmath>

#include "art/shapes.h"

namespace art {

Rgba Gradient(const std::vector<Rgba>& stops, float t) {
    if (stops.empty()) {
        return {};
    }
    if (stops.size() == 1) {
        return stops[0];
    }
    // With 3 stops and t = 0.75, at = 1.5, so i = 1 and the colour is halfway from stops[1] to
    // stops[2]; at t = 1, at = 2, i is held at 1 and the fraction 1 gives the last stop.
    float at = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(stops.size() - 1);
    size_t i = std::min(static_cast<size_t>(at), stops.size() - 2);
    return Mix(stops[i], stops[i + 1], at - static_cast<float>(i));
}

void PaintBox(Canvas& canvas, float left, float top, float width, float height,
              const BoxLook& look) {
    const Vec2 centre = {left + width * 0.5f, top + height * 0.5f};
    const Vec2 half = {width * 0.5f, height * 0.5f};
    // The radius never exceeds half the width or height, so opposite corners never overlap.
    const float corner = std::min({look.corner, half.x, half.y});
    // With the default look the shadow reaches 4 + 2 = 6 pixels; a transparent shadow gives no
    // reach, so only the box itself is scanned.
    const float reach = look.drop.a > 0 ? look.drop_px + std::fabs(look.drop_dy) : 0.0f;
    const int x0 = static_cast<int>(std::floor(left - reach)) - 1;
    const int y0 = static_cast<int>(std::floor(top - reach)) - 1;
    const int x1 = static_cast<int>(std::ceil(left + width + reach)) + 1;
    const int y1 = static_cast<int>(std::ceil(top + height + reach)) + 1;
    const float body_inset = look.outline_px + look.rim_px + (look.seam.a > 0 ? 1.0f : 0.0f);
    for (int y = std::max(y0, 0); y < std::min(y1, canvas.Height()); ++y) {
        for (int x = std::max(x0, 0); x < std::min(x1, canvas.Width()); ++x) {
            const Vec2 p = {x + 0.5f, y + 0.5f};
            if (look.drop.a > 0) {
                float d = BoxDist({p.x, p.y - look.drop_dy}, centre, half, corner);
                // d = -drop_px/2 gives t = 0 and full shadow, and d = +drop_px/2 gives none;
                // squaring 1 - t softens the falloff between them.
                float t = std::clamp((d + look.drop_px * 0.5f) / look.drop_px, 0.0f, 1.0f);
                canvas.Blend(x, y, look.drop, (1 - t) * (1 - t));
            }
            const float d = BoxDist(p, centre, half, corner);
            const float cover = Coverage(d);
            if (cover <= 0) {
                continue;
            }
            const float depth = -d;
            const float v = (p.y - top) / height;
            // Body first, then the bands over it from the inside out, each
            // with a soft pixel at its inner edge.
            const float inner_v = (p.y - top - body_inset) / std::max(height - 2 * body_inset, 1.0f);
            Rgba c = Gradient(look.body, inner_v);
            if (look.gloss > 0 && inner_v < 0.5f) {
                float sheen = look.gloss * std::pow(1 - inner_v / 0.5f, 1.5f);
                c = Over(c, {1, 1, 1, 1}, sheen);
            }
            if (look.inner_shadow > 0) {
                float below_top = p.y - top - body_inset;
                float shade = look.inner_shadow * std::clamp(1 - below_top / 7.0f, 0.0f, 1.0f);
                c = Over(c, {0, 0, 0, 1}, shade);
            }
            auto band = [&](const Rgba& colour, float inner_edge) {
                // A band covers pixels less than inner_edge deep: at depth = inner_edge its alpha
                // is 0.5, and it is fully on one pixel nearer the edge; the outline, drawn last,
                // lies over the rim and seam.
                c = Over(c, colour, 1 - std::clamp(depth - inner_edge + 0.5f, 0.0f, 1.0f));
            };
            if (look.seam.a > 0) {
                band(look.seam, body_inset);
            }
            if (look.rim_px > 0) {
                band(Mix(look.rim_top, look.rim_bottom, v), look.outline_px + look.rim_px);
            }
            if (look.outline_px > 0) {
                band(look.outline, look.outline_px);
            }
            canvas.Blend(x, y, c, cover);
        }
    }
}

}  // namespace art
