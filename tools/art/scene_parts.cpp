/*
 * Paints reusable pieces of scenery onto a Canvas: sky, glow, hills, stars, birds, clouds, trees,
 * lanterns, reeds, lily pads, rose arches and mist. Most pieces build a signed-distance lambda
 * (negative inside) and a colour, or a lambda giving colour per point, and hand both to
 * FillShapeIn with a pixel box from Around that bounds the work; when FillShapeIn gets an origin
 * other than 0,0 the lambdas see points relative to it. Pieces that scatter parts take a seed and
 * make their own Random, so the same seed draws the same picture each run. Each call paints over
 * what is already there, so callers order calls back to front.
 */
#include "art/scene_parts.h"

#include <algorithm>
#include <cmath>

#include "art/bezel.h"
#include "art/orb.h"
#include "art/palette.h"
#include "art/random.h"

namespace art {

namespace {

// The pixels of a box around a point, `reach` pixels each way.
PixelBox Around(float x, float y, float reach_x, float reach_y) {
    // Floors and ceils outward and adds one pixel before and two after, so with x = 10 and reach 3
    // the box runs from 6 to 15; PaintGlow treats the far edge as exclusive, leaving room for the
    // soft rim.
    return {static_cast<int>(std::floor(x - reach_x)) - 1, static_cast<int>(std::floor(y - reach_y)) - 1,
            static_cast<int>(std::ceil(x + reach_x)) + 2, static_cast<int>(std::ceil(y + reach_y)) + 2};
}

}  // namespace

void PaintSky(Canvas& canvas, const std::vector<Rgba>& stops, float horizon) {
    // Each row gets one colour from the pixel centre's height divided by horizon, so with horizon
    // 400 row 199 sits at 0.5 of the stop list; rows below the horizon go past 1.
    for (int y = 0; y < canvas.Height(); ++y) {
        Rgba c = Gradient(stops, (y + 0.5f) / horizon);
        // Forced opaque so the sky fully replaces whatever the canvas held.
        c.a = 1;
        for (int x = 0; x < canvas.Width(); ++x) {
            canvas.Set(x, y, c);
        }
    }
}

void PaintGlow(Canvas& canvas, float cx, float cy, float radius, const Rgba& colour,
               float strength) {
    const PixelBox box = Around(cx, cy, radius, radius);
    // The box is clipped to the canvas, so a glow centred off the picture paints only its visible
    // part.
    for (int y = std::max(box.y0, 0); y < std::min(box.y1, canvas.Height()); ++y) {
        for (int x = std::max(box.x0, 0); x < std::min(box.x1, canvas.Width()); ++x) {
            const float r = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / radius;
            if (r < 1) {
                // Quadratic falloff: half way out (r = 0.5) the weight is 0.25 of strength,
                // reaching zero at the radius.
                const float fall = (1 - r) * (1 - r);
                canvas.Blend(x, y, colour, strength * fall);
            }
        }
    }
}

float RidgeAt(const Hills& hills, float x) {
    const float f = hills.frequency;
    // The three sine weights add up to 1, so the ridge never leaves base ± |amplitude|; frequency
    // squeezes all three waves together and phase shifts each by its own multiple.
    return hills.base + hills.amplitude * (0.6f * std::sin(x * 0.008f * f + hills.phase) +
                                           0.3f * std::sin(x * 0.021f * f + hills.phase * 2.3f) +
                                           0.1f * std::sin(x * 0.053f * f + hills.phase * 0.7f));
}

void PaintHills(Canvas& canvas, const Hills& hills) {
    // Starts two rows above the highest the ridge can reach, clamped to the top, so no row that
    // could hold hill is skipped.
    const int y0 = std::max(static_cast<int>(hills.base - std::fabs(hills.amplitude)) - 2, 0);
    for (int x = 0; x < canvas.Width(); ++x) {
        const float ridge = RidgeAt(hills, x + 0.5f);
        for (int y = y0; y < canvas.Height(); ++y) {
            // below is how far the pixel centre lies under the ridge; pixels more than half a
            // pixel above it are skipped.
            const float below = y + 0.5f - ridge;
            if (below < -0.5f) {
                continue;
            }
            // Shade deepens over depth pixels: with depth 120, a pixel 60 below the ridge is an
            // even mix of top and bottom.
            const Rgba c = Mix(hills.top, hills.bottom, std::clamp(below / hills.depth, 0.0f, 1.0f));
            // The negated distance goes to Coverage, giving the ridge its soft edge.
            canvas.Blend(x, y, c, Coverage(-below));
        }
    }
}

void PaintStarField(Canvas& canvas, uint64_t seed, int count, const PixelBox& area,
                    float fade_bottom) {
    Random random(seed);
    // Each star draws exactly four numbers in a fixed order, even one about to be skipped, so
    // skipping a star never moves the stars after it.
    for (int i = 0; i < count; ++i) {
        const float x = random.Between(static_cast<float>(area.x0), static_cast<float>(area.x1));
        const float y = random.Between(static_cast<float>(area.y0), static_cast<float>(area.y1));
        const float size = random.Next();
        const float tint = random.Next();
        // Stars fade out over the 160 pixels above fade_bottom; those with no fade left are
        // skipped.
        const float fade = 1 - Smooth(fade_bottom - 160, fade_bottom, y);
        if (fade <= 0) {
            continue;
        }
        // About 70% of stars take the first colour and 15% each of the other two.
        const Rgba colour = tint < 0.7f ? Hex(0xfff6d8) : tint < 0.85f ? Hex(0xffd36e) : Hex(0xbff4ec);
        // Squaring size favours small stars: the radius runs from 0.5 to 1.8 pixels, 0.97 at size
        // 0.6.
        const float r = 0.5f + 1.3f * size * size;
        // Only stars with size above 0.9, about one in ten, get rays, each 4.5 times the radius
        // long.
        const float rays = size > 0.9f ? r * 4.5f : 0.0f;
        FillShapeIn(canvas, Around(x, y, r + rays, r + rays), x, y, 1,
                    [r, rays](Vec2 p) {
                        float d = CircleDist(p, {0, 0}, r);
                        if (rays > 0) {
                            // Two thin bars 0.35 pixel either side of their middle line, one
                            // horizontal and one vertical, joined to the disc by taking the least
                            // distance.
                            d = std::min(d, std::max(std::fabs(p.x) - rays, std::fabs(p.y) - 0.35f));
                            d = std::min(d, std::max(std::fabs(p.y) - rays, std::fabs(p.x) - 0.35f));
                        }
                        return d;
                    },
                    [&](Vec2 p, float) {
                        const float len = std::hypot(p.x, p.y);
                        Rgba c = colour;
                        // The disc is nearly opaque; along the rays alpha falls linearly to 0 at
                        // rays + 1 pixels from the centre.
                        c.a = fade * (len <= r ? 0.95f : 0.8f * (1 - len / (rays + 1)));
                        return c;
                    });
    }
}

void PaintFallingStar(Canvas& canvas, Vec2 from, Vec2 to) {
    // Pads the box around both ends by 6 before and 7 after, enough for the 1.4 pixel half-width
    // and the soft rim.
    const PixelBox box = {static_cast<int>(std::min(from.x, to.x)) - 6, static_cast<int>(std::min(from.y, to.y)) - 6,
                          static_cast<int>(std::max(from.x, to.x)) + 7, static_cast<int>(std::max(from.y, to.y)) + 7};
    const float length = std::hypot(to.x - from.x, to.y - from.y);
    FillShapeIn(canvas, box, 0, 0, 1, [&](Vec2 p) { return SegmentDist(p, from, to, 1.4f); },
                [&](Vec2 p, float) {
                    // Projects the point onto the streak: t is 0 at from and 1 at to, so the tail
                    // is clear and alpha climbs to 0.9 at the head.
                    const float t = ((p.x - from.x) * (to.x - from.x) + (p.y - from.y) * (to.y - from.y)) /
                                    (length * length);
                    return Hex(0xfff3d9, 0.9f * std::clamp(t, 0.0f, 1.0f));
                });
    // Glow and orb are laid after the streak so the head sits on top of it.
    PaintGlow(canvas, to.x, to.y, 14, Hex(0xfff3d9), 0.7f);
    PaintOrb(canvas, to.x, to.y, 2.6f, palette::kCream);
}

void PaintBird(Canvas& canvas, float x, float y, float span, const Rgba& colour) {
    // w keeps the line at least 0.9 pixel thick however small the bird.
    const float half = span / 2, w = std::max(0.9f, span * 0.05f);
    FillShapeIn(canvas, Around(x, y, half + 2, half * 0.5f + 2), x, y, 1,
                [half, w](Vec2 p) {
                    // Each wing a shallow arc rising from the body to its tip.
                    const float side = std::fabs(p.x) / half;
                    // side is 0 at the body and 1 at a wing tip, and negative y is up; at side
                    // 0.55 the wing is about 0.22 of half above the body, and at the tip it drops
                    // back almost level.
                    const float wing = -half * 0.28f * std::sin(side * 3.14159f * 0.9f) + half * 0.1f * side;
                    // Thickness tapers from 1.3 w at the body to 0.3 w at the tips; the second
                    // term cuts the wings off at half either side.
                    return std::max(std::fabs(p.y - wing) - w * (1.3f - side), std::fabs(p.x) - half);
                },
                colour);
}

void PaintCloud(Canvas& canvas, float cx, float cy, float width, const Rgba& light,
                const Rgba& shade, uint64_t seed) {
    Random random(seed);
    struct Puff {
        float x, y, r;
    };
    std::vector<Puff> puffs;
    const int count = 7;
    for (int i = 0; i < count; ++i) {
        // t spreads the seven puffs evenly from -0.43 to 0.43, then scaled to 0.8 of the width.
        const float t = (i + 0.5f) / count - 0.5f;
        // The 1 - 4t² term makes middle puffs largest: before jitter the centre puff is 0.26 of
        // the width and the end ones about 0.19.
        const float r = width * (0.16f + 0.1f * (1 - 4 * t * t)) * random.Between(0.8f, 1.15f);
        puffs.push_back({cx + t * width * 0.8f, cy - r * 0.45f + random.Between(-0.04f, 0.04f) * width, r});
    }
    // flat is the cloud's foot, a little below cy; the shape is cut off beneath it.
    const float flat = cy + width * 0.06f;
    auto shape = [&](Vec2 p) {
        float d = 1e9f;
        for (const Puff& puff : puffs) {
            d = std::min(d, CircleDist(p, {puff.x, puff.y}, puff.r));
        }
        // Taking the max with p.y - flat trims every puff below the foot, giving the flat base.
        return std::max(d, p.y - flat);
    };
    const PixelBox box = Around(cx, cy - width * 0.15f, width * 0.65f, width * 0.4f);
    // d is the distance to the cloud's edge: alpha keeps full weight from 6 pixels inside, never
    // drops below 0.35 of it, and is cut to 0.25 right at the foot, recovering over 0.08 of the
    // width above.
    FillShapeIn(canvas, box, 0, 0, 1, shape, [&](Vec2 p, float d) {
        // lift goes from 0 at the foot to 1 at 0.35 of the width above it, moving the colour from
        // shade to light.
        const float lift = std::clamp((flat - p.y) / (width * 0.35f), 0.0f, 1.0f);
        Rgba c = Mix(shade, light, Smooth(0.1f, 0.8f, lift));
        // Soft all round, and softest along the flat foot.
        c.a *= std::clamp(-d / 6.0f, 0.35f, 1.0f) * (0.25f + 0.75f * Smooth(0, width * 0.08f, flat - p.y));
        return c;
    });
}

void PaintRoundTree(Canvas& canvas, float x, float foot, float height, const Rgba& leaves,
                    const Rgba& trunk, uint64_t seed) {
    Random random(seed);
    // The crown's centre is crown_r below the top, so the crown's top touches foot - height.
    const float crown_r = height * 0.32f, crown_y = foot - height + crown_r;
    const float trunk_w = height * 0.05f;
    // The trunk comes first, leaning slightly right up to the crown's centre, so the leaves
    // painted after cover its top; it darkens toward its right side.
    FillShapeIn(canvas, Around(x, foot - height * 0.3f, trunk_w * 2, height * 0.32f), 0, 0, 1,
                [&](Vec2 p) { return SegmentDist(p, {x, foot}, {x + trunk_w * 0.4f, crown_y}, trunk_w); },
                [&](Vec2 p, float) { return Mix(trunk, Scaled(trunk, 0.6f), Smooth(x - trunk_w, x + trunk_w, p.x)); });
    struct Lump {
        float x, y, r;
    };
    std::vector<Lump> lumps = {{x, crown_y, crown_r}};
    // Six lumps ring the centre about 60° apart with up to ±0.3 radian jitter, on an ellipse 0.62
    // by 0.5 of the crown radius, each 0.45 to 0.6 of that radius.
    for (int i = 0; i < 6; ++i) {
        const float angle = 6.2832f * i / 6 + random.Between(-0.3f, 0.3f);
        lumps.push_back({x + std::cos(angle) * crown_r * 0.62f, crown_y + std::sin(angle) * crown_r * 0.5f,
                         crown_r * random.Between(0.45f, 0.6f)});
    }
    const Rgba dark = Scaled(leaves, 0.62f), lit = Mix(leaves, Hex(0xfff3d9), 0.18f);
    for (const Lump& lump : lumps) {
        FillShapeIn(canvas, Around(lump.x, lump.y, lump.r, lump.r), lump.x, lump.y, 1,
                    [&](Vec2 p) { return CircleDist(p, {0, 0}, lump.r); },
                    [&](Vec2 p, float) {
                        // Each lump is shaded from its own centre: the value is 0.5 there and
                        // rises toward the upper left, where x and y are negative, so that side is
                        // lit.
                        return Mix(dark, lit, std::clamp(0.5f - (p.x * 0.55f + p.y * 0.8f) / lump.r * 0.5f, 0.0f, 1.0f));
                    });
    }
}

void PaintFir(Canvas& canvas, float x, float foot, float height, const Rgba& colour) {
    const int tiers = 4;
    for (int i = 0; i < tiers; ++i) {
        // Each tier starts 0.2 of the height below the one above and is 0.38 tall, so they
        // overlap; half-widths grow from 0.12 to 0.27 of the height, and the lowest tier ends 0.02
        // of the height above the foot.
        const float top = foot - height + i * height * 0.2f;
        const float bottom = top + height * 0.38f;
        const float half = height * (0.12f + 0.05f * i);
        const std::vector<Vec2> tier = {{x, top}, {x + half, bottom}, {x - half, bottom}};
        // The top tier is drawn first, so each lower, wider tier covers the foot of the one above.
        FillShapeIn(canvas, Around(x, (top + bottom) / 2, half, height * 0.2f), 0, 0, 1,
                    [&](Vec2 p) { return PolygonDist(p, tier); },
                    [&](Vec2 p, float) { return Mix(colour, Scaled(colour, 0.7f), Smooth(x - half, x + half, p.x)); });
    }
    // A small trunk box just above the foot, in a darker shade of the tree colour.
    FillShapeIn(canvas, Around(x, foot - height * 0.05f, height * 0.04f, height * 0.08f), 0, 0, 1,
                [&](Vec2 p) { return BoxDist(p, {x, foot - height * 0.04f}, {height * 0.025f, height * 0.05f}); },
                Scaled(colour, 0.6f));
}

void PaintLantern(Canvas& canvas, float x, float y, float radius, const Rgba& colour) {
    // The halo is laid first and reaches five times the radius.
    PaintGlow(canvas, x, y, radius * 5, Mix(colour, palette::kCream, 0.4f), 0.6f);
    // A dark cap and foot, so it reads as a paper lantern.
    for (const float end : {-1.0f, 1.0f}) {
        // Caps sit at y - radius and y + radius; the body painted after overlaps their inner
        // edges.
        FillShapeIn(canvas, Around(x, y + end * radius, radius * 0.6f, radius * 0.3f), x, y + end * radius, 1,
                    [radius](Vec2 p) { return BoxDist(p, {0, 0}, {radius * 0.45f, radius * 0.16f}, radius * 0.06f); },
                    Hex(0x2a1d2e));
    }
    FillShapeIn(canvas, Around(x, y, radius * 1.1f, radius), x, y, 1,
                [radius](Vec2 p) { return (std::hypot(p.x / 1.08f, p.y / 0.9f) - radius) * 0.9f; },
                [&](Vec2 p, float) {
                    // Raising |cos| to the 8th keeps only narrow peaks, so ribs are thin lines up
                    // to 8% darker, one every 2π/7.5 ≈ 0.84 of the radius.
                    const float rib = 0.08f * std::pow(std::fabs(std::cos(p.y / radius * 7.5f)), 8.0f);
                    const Rgba bright = Mix(colour, palette::kCream, 0.55f);
                    // Lightest at the centre, reaching the plain colour 1.1 radius out.
                    return Scaled(Mix(bright, colour, Smooth(0, radius * 1.1f, std::hypot(p.x, p.y))), 1 - rib);
                });
}

void PaintReeds(Canvas& canvas, float x, float foot, float height, int count, uint64_t seed,
                const Rgba& stem, const Rgba& head) {
    Random random(seed);
    for (int i = 0; i < count; ++i) {
        // Each reed draws base, height and lean, then one number to choose cattail or leaf, and a
        // leaf takes one more, so reeds after a leaf read from a later point in the sequence than
        // after a cattail.
        const float base_x = x + random.Between(-height * 0.15f, height * 0.15f);
        const float h = height * random.Between(0.6f, 1.0f);
        const float lean = random.Between(-0.18f, 0.18f) * h;
        const Vec2 root = {base_x, foot}, tip = {base_x + lean, foot - h};
        // Stems keep at least 1.2 pixels of half-width.
        const float w = std::max(1.2f, height * 0.008f);
        FillShapeIn(canvas, {static_cast<int>(std::min(root.x, tip.x) - 8), static_cast<int>(tip.y) - 4,
                             static_cast<int>(std::max(root.x, tip.x) + 9), static_cast<int>(foot) + 2},
                    0, 0, 1, [&](Vec2 p) { return SegmentDist(p, root, tip, w); },
                    [&](Vec2 p, float) { return Mix(stem, Scaled(stem, 0.65f), Smooth(tip.y, foot, p.y)); });
        // About 55% of reeds carry a cattail; the rest get a leaf.
        if (random.Next() < 0.55f) {
            // A cattail a little below the tip, along the stem.
            const Vec2 a = {root.x + lean * 0.78f, foot - h * 0.78f}, b = {root.x + lean * 0.9f, foot - h * 0.9f};
            // The head runs from 78% to 90% of the way up the stem, 2.6 times the stem's width,
            // lighter on its left.
            FillShapeIn(canvas, Around((a.x + b.x) / 2, (a.y + b.y) / 2, h * 0.1f, h * 0.1f), 0, 0, 1,
                        [&](Vec2 p) { return SegmentDist(p, a, b, w * 2.6f); },
                        [&](Vec2 p, float) { return Mix(Mix(head, palette::kCream, 0.25f), head, Smooth(a.x - w * 3, a.x + w * 3, p.x)); });
        } else {
            // A blade leaf curling out from the foot.
            const float side = random.Next() < 0.5f ? -1.0f : 1.0f;
            // The leaf bends out 0.2 of the reed height at 45% up and ends 0.32 out at 60% up,
            // drawn as two straight segments.
            const Vec2 bend = {base_x + side * h * 0.2f, foot - h * 0.45f};
            const Vec2 end = {base_x + side * h * 0.32f, foot - h * 0.6f};
            for (const auto& segment : {std::pair<Vec2, Vec2>{root, bend}, std::pair<Vec2, Vec2>{bend, end}}) {
                // Named copies: a lambda may not capture a structured binding before C++20.
                const Vec2 from = segment.first;
                const Vec2 to = segment.second;
                FillShapeIn(canvas, {static_cast<int>(std::min(from.x, to.x)) - 6, static_cast<int>(std::min(from.y, to.y)) - 6,
                                     static_cast<int>(std::max(from.x, to.x)) + 7, static_cast<int>(std::max(from.y, to.y)) + 7},
                            0, 0, 1, [&](Vec2 p) { return SegmentDist(p, from, to, w * 1.4f); }, Mix(stem, Hex(0x7fc06a), 0.25f));
            }
        }
    }
}

void PaintLilyPad(Canvas& canvas, float x, float y, float radius, float squash, float turn,
                  const Rgba& bloom) {
    // Flattened: distances are taken in the pad's own round shape.
    FillShapeIn(canvas, Around(x, y, radius, radius * squash), x, y, 1,
                [&](Vec2 p) {
                    // Dividing y by squash turns the flattened pad back into a circle, where the
                    // notch is rotated by turn.
                    const Vec2 q = Rotated({p.x, p.y / squash}, turn);
                    // notch is negative inside a wedge opening along +y from the centre, about 22°
                    // each side (slope 0.4); taking the max with -notch cuts that slot out of the
                    // disc.
                    const float notch = std::max(-q.y, std::fabs(q.x) - q.y * 0.4f);
                    // Multiplying by squash brings the distance back to the flattened picture's
                    // scale for the soft edge.
                    return std::max(CircleDist({p.x, p.y / squash}, {0, 0}, radius), -notch) * squash;
                },
                [&](Vec2 p, float) {
                    const float r = std::hypot(p.x, p.y / squash) / radius;
                    // Nine light and dark spokes of ±4% brightness around the pad, over a green
                    // that darkens from centre to rim.
                    const float veins = 0.04f * std::cos(std::atan2(p.y / squash, p.x) * 9);
                    return Scaled(Mix(Hex(0x9fd86e), Hex(0x3d8a3f), std::clamp(r, 0.0f, 1.0f)), 1 + veins);
                });
    // A transparent bloom means a bare pad.
    if (bloom.a <= 0) {
        return;
    }
    // Petals standing up from the pad: pointed ovals fanned about the middle.
    const float petal = radius * 0.42f;
    // The petals' base sits 0.3 of a petal length above the pad centre.
    const float cy = y - petal * 0.3f;
    // The outer ring is painted first, so the inner ring lies over it.
    for (int ring = 0; ring < 2; ++ring) {
        const int count = ring == 0 ? 7 : 5;
        for (int i = 0; i < count; ++i) {
            const float spread = ring == 0 ? 1.35f : 0.8f;
            // Petals fan evenly from -spread to +spread radians: the outer 7 over ±1.35, the inner
            // 5 over ±0.8.
            const float angle = -spread + 2 * spread * i / (count - 1);
            const float length = petal * (ring == 0 ? 1.0f : 0.85f);
            const Rgba shade = ring == 0 ? Mix(bloom, Hex(0xa8324a), 0.25f) : Mix(bloom, palette::kCream, 0.35f);
            FillShapeIn(canvas, Around(x, cy - length * 0.5f, length * 1.1f, length * 1.1f), x, cy, 1,
                        [&](Vec2 p) {
                            const Vec2 q = Rotated(p, -angle);
                            // The overlap of two circles of 0.6 length, offset 0.28 either side,
                            // is a pointed oval reaching from just below the base to about 1.03
                            // lengths up.
                            return std::max(CircleDist(q, {-length * 0.28f, -length * 0.5f}, length * 0.6f),
                                            CircleDist(q, {length * 0.28f, -length * 0.5f}, length * 0.6f));
                        },
                        [&](Vec2 p, float) {
                            const Vec2 q = Rotated(p, -angle);
                            // Cream grows toward the tip, capped at 0.6, with none in the lowest
                            // 0.3 of the petal.
                            return Mix(shade, palette::kCream, std::clamp(-q.y / length - 0.3f, 0.0f, 0.6f));
                        });
        }
    }
    // The heart orb goes last, on top of both rings.
    PaintOrb(canvas, x, cy - petal * 0.15f, petal * 0.18f, palette::kHoneyLight);
}

void PaintFlower(Canvas& canvas, float x, float y, float radius, const Rgba& petals,
                 const Rgba& heart) {
    FillShapeIn(canvas, Around(x, y, radius, radius), x, y, 1,
                [&](Vec2 p) {
                    const float angle = std::atan2(p.y, p.x);
                    // |cos(2.5 angle)| peaks five times around the circle, so the edge swings
                    // between 0.62 and 1 of the radius in five petals.
                    const float edge = radius * (0.62f + 0.38f * std::fabs(std::cos(angle * 2.5f)));
                    return std::hypot(p.x, p.y) - edge;
                },
                [&](Vec2 p, float) {
                    // Darker toward the lower right, the mix following x/2 + y across ±radius.
                    return Mix(petals, Scaled(petals, 0.75f), Smooth(-radius, radius, p.x * 0.5f + p.y));
                });
    PaintOrb(canvas, x, y, radius * 0.3f, heart);
}

void PaintRoseArch(Canvas& canvas, float centre, float foot, float half, float height, uint64_t seed) {
    // The top is a half-ellipse rise = 0.58 half tall, so its peak is at foot - height and the
    // posts stop at shoulder.
    const float rise = half * 0.58f, shoulder = foot - height + rise;
    // Sizes are written for half = 100 and scaled by this; with half 150 the beams have a 10.5
    // pixel half-width.
    const float scale = half / 100;
    const float w = 7 * scale;
    // A beam is lightest along its middle (d = -w) and reaches 0.4 of the way to the dark wood at
    // its edges (d = 0).
    auto beam = [&](Vec2 a, Vec2 b) {
        FillShapeIn(canvas, {static_cast<int>(std::min(a.x, b.x) - w) - 4, static_cast<int>(std::min(a.y, b.y) - w) - 4,
                             static_cast<int>(std::max(a.x, b.x) + w) + 5, static_cast<int>(std::max(a.y, b.y) + w) + 5},
                    0, 0, 1, [&](Vec2 p) { return SegmentDist(p, a, b, w); },
                    [&](Vec2, float d) { return Mix(palette::kWoodLight, palette::kWoodDark, std::clamp((d + w) / (2 * w), 0.0f, 1.0f) * 0.8f); });
    };
    // on_arc(0) is the top of the left post, on_arc(π) the right, and π/2 the peak; sixteen
    // straight beams follow the curve.
    auto on_arc = [&](float a) { return Vec2{centre - half * std::cos(a), shoulder - rise * std::sin(a)}; };
    for (float side : {-1.0f, 1.0f}) {
        beam({centre + side * half, foot}, {centre + side * half, shoulder});
    }
    const int steps = 16;
    for (int i = 0; i < steps; ++i) {
        beam(on_arc(3.14159f * i / steps), on_arc(3.14159f * (i + 1) / steps));
    }
    Random random(seed);
    // Seventy clumps of leaves: about 60% along the arc and 20% on each post, the posts kept bare
    // for their lowest 30 scaled pixels.
    for (int i = 0; i < 70; ++i) {
        const float t = random.Next();
        Vec2 at;
        if (t < 0.6f) {
            at = on_arc(3.14159f * (t / 0.6f));
        } else {
            // Post clumps draw one more number than arc clumps, and a rose draws more still, so
            // later clumps depend on earlier choices under a fixed seed.
            const float side = t < 0.8f ? -1.0f : 1.0f;
            at = {centre + side * half, shoulder + random.Between(0, foot - shoulder - 30 * scale)};
        }
        at.x += random.Between(-9, 9) * scale;
        at.y += random.Between(-9, 9) * scale;
        PaintOrb(canvas, at.x, at.y, random.Between(5, 8) * scale, Hex(0x3f8a4e));
        // About 45% of clumps also carry a rose, offset slightly up and right.
        if (random.Next() < 0.45f) {
            PaintFlower(canvas, at.x + 3 * scale, at.y - 2 * scale, random.Between(5, 8) * scale,
                        random.Next() < 0.5f ? palette::kRose : Hex(0xff9cc4), palette::kHoneyLight);
        }
    }
}

// `shadow` goes in as the second argument of Hex for the drop colour and `drop` as its vertical
// offset; the rest of the look is fixed leaf greens with a dark outline.
BoxLook HedgeLook(float corner, float shadow, float drop) {
    BoxLook look;
    look.corner = corner;
    look.outline = Hex(0x1f4a2a, 0.7f);
    look.outline_px = 1.5f;
    look.body = {Hex(0x5faa58), Hex(0x2f6f3c)};
    look.gloss = 0.12f;
    look.drop = Hex(0x10301a, shadow);
    look.drop_dy = drop;
    return look;
}

void PaintMist(Canvas& canvas, float y, float height, const Rgba& colour) {
    // Only rows within height of y are touched, clipped to the canvas.
    const int y0 = std::max(static_cast<int>(y - height), 0);
    const int y1 = std::min(static_cast<int>(y + height) + 1, canvas.Height());
    for (int row = y0; row < y1; ++row) {
        const float t = (row + 0.5f - y) / (height * 0.5f);
        // A Gaussian band in units of half the height: height/2 from y the weight is e^-1 ≈ 0.37,
        // at the edge about 0.02.
        const float band = std::exp(-t * t);
        for (int x = 0; x < canvas.Width(); ++x) {
            // drift waves between 0.5 and 1 along and across the band, making the mist patchy.
            const float drift = 0.75f + 0.25f * std::sin(x * 0.011f + row * 0.05f) * std::sin(x * 0.004f);
            canvas.Blend(x, row, colour, band * drift);
        }
    }
}

}  // namespace art
