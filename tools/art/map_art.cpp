/*
 * Paints the 800 x 600 level-map background in layers and saves it under gfx/gui/, together with
 * the level markers and the episode ribbon. Grounds builds the base: four episode grounds split by
 * a wavy shoreline near y 300 and a wavy border near x 400. Each Paint function then draws over
 * that one canvas in the order WriteMapImages calls them, so later layers cover earlier ones.
 * Upper scenery is cut off at the bank through OnBank. The path is a Catmull-Rom curve through the
 * same kMapStones points that the stones are drawn on.
 */
#include "art/map_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/bezel.h"
#include "art/map_stones.h"
#include "art/orb.h"
#include "art/palette.h"
#include "art/random.h"
#include "art/shapes.h"

namespace art {

namespace {

using namespace palette;

// Canvas size in pixels; PaintMapPath's per-pixel distance buffer is indexed y * kMapW + x over
// this size.
constexpr int kMapW = 800, kMapH = 600;

// The ground of each episode at a pixel, before its scenery.
Rgba SummitGround(float x, float y) {
    (void)x;
    return Mix(Hex(0x15163a), Hex(0x4a3272), Smooth(0, 300, y));
}
Rgba HallGround(float x, float y) {
    return Mix(Mix(Hex(0x5a2f5e), Hex(0xe58a4e), Smooth(20, 320, y)), Hex(0xf2b870),
               0.25f * Smooth(400, 800, x));
}
Rgba GardenGround(float x, float y) {
    // Diagonal bands along x + 0.6y swing the green's brightness by at most 4% either way, through
    // the factor 1 + stripes (0.96 to 1.04).
    const float stripes = 0.04f * std::sin((x + y * 0.6f) * 0.08f);
    return Scaled(Mix(Hex(0x7fc06a), Hex(0x3f8a4e), Smooth(300, 600, y)), 1 + stripes);
}
Rgba PondGround(float x, float y) {
    // The inner sine bends the ripple bands along x, so the ±5% brightness lines wave instead of
    // running straight across the water.
    const float ripple = 0.05f * std::sin(y * 0.55f + std::sin(x * 0.04f) * 2.5f);
    return Scaled(Mix(Hex(0x9fd6d0), Hex(0x2f7f96), Smooth(300, 600, y)), 1 + ripple);
}

// Where the upper episodes meet the lower ones.
float Shoreline(float x) {
    // Waves 18 px either side of y 300 with a period of about 314 px (2π / 0.02). For example, x 0
    // gives 300 and x ≈ 78.5 gives 318.
    return 300 + 18 * std::sin(x * 0.02f);
}

// Negative above the middle of the bank, where upper scenery may stand.
float OnBank(Vec2 p) {
    // The 4 px shift puts the zero line just below the shoreline; at x 0 the boundary is y 304.
    // Scenery shapes take max with this, so they stop there.
    return p.y - Shoreline(p.x) - 4;
}

// The four grounds, blended across soft borders down the middle.
Canvas Grounds() {
    Canvas canvas(kMapW, kMapH);
    for (int y = 0; y < kMapH; ++y) {
        for (int x = 0; x < kMapW; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            const float border = Shoreline(px);
            // lower blends across a band 40 px either side of the shoreline, so the upper and
            // lower episodes fade into each other instead of meeting on a hard line.
            const float lower = Smooth(border - 40, border + 40, py);
            // The left/right border is wavy too: the sine shifts x by up to 20 px, so the 360 to
            // 440 blend band wanders with y.
            const float right = Smooth(360, 440, px + 20 * std::sin(py * 0.03f));
            const Rgba top = Mix(SummitGround(px, py), HallGround(px, py), right);
            const Rgba bottom = Mix(PondGround(px, py), GardenGround(px, py), right);
            Rgba c = Mix(top, bottom, lower);
            // Per-pixel noise shifts brightness upward from 0.97 by 0.06 times the noise value,
            // breaking up the smooth gradients. Alpha is then forced to 1 so the saved map is
            // opaque.
            c = Scaled(c, 0.97f + 0.06f * Noise(x, y));
            c.a = 1;
            canvas.Set(x, y, c);
        }
    }
    return canvas;
}

void PaintStars(Canvas& canvas) {
    Random random(5150);
    for (int i = 0; i < 90; ++i) {
        const float x = random.Between(0, 420), y = random.Between(0, 250);
        const float r = random.Between(0.6f, 1.8f);
        // Stars fade out toward the hall on the right (x 330 to 430) and toward the bank below (y
        // 220 to 270). A star whose two fades add to 1 or more is skipped.
        const float fade = 1 - Smooth(330, 430, x) - Smooth(220, 270, y);
        if (fade <= 0) {
            continue;
        }
        const int ix = static_cast<int>(x), iy = static_cast<int>(y);
        FillShapeIn(
            canvas, {ix - 6, iy - 6, ix + 7, iy + 7}, x, y, 1,
            [r](Vec2 p) {
                // Each star is the union, via min, of a round dot and a thin horizontal streak
                // reaching 2.5 radii either side.
                return std::min(CircleDist(p, {0, 0}, r),
                                std::max(std::fabs(p.x) - r * 2.5f, std::fabs(p.y) - 0.3f));
            },
            Hex(0xfff6d8, 0.9f * fade));
    }
    // Falling stars streaking down to the right.
    for (Vec2 from : {Vec2{40, 30}, Vec2{250, 20}, Vec2{330, 60}}) {
        // Each streak runs 60 px right and 26 px down from its start, and an orb at the lower end
        // makes its head.
        const Vec2 to = {from.x + 60, from.y + 26};
        FillShapeIn(canvas, {static_cast<int>(from.x) - 4, static_cast<int>(from.y) - 4,
                             static_cast<int>(to.x) + 6, static_cast<int>(to.y) + 6},
                    0, 0, 1, [&](Vec2 p) { return SegmentDist(p, from, to, 1.2f); },
                    [&](Vec2 p, float) {
                        // Alpha grows along the streak, measured by x, from 0 at the tail to 0.9
                        // at the head.
                        const float t = std::clamp((p.x - from.x) / (to.x - from.x), 0.0f, 1.0f);
                        return Rgba{1, 0.95f, 0.8f, t * 0.9f};
                    });
        PaintOrb(canvas, to.x, to.y, 2.5f, kCream);
    }
}

// The summit: a snow-capped peak behind the last stones.
void PaintSummit(Canvas& canvas) {
    const std::vector<Vec2> peak = {{-10, 340}, {-10, 240}, {60, 190}, {120, 150}, {165, 40},
                                    {215, 120}, {270, 105}, {360, 220}, {440, 340}};
    // max with OnBank cuts the mountain off at the bank so the pond shows below it. The points at
    // x -10 carry the slope past the canvas's left edge.
    FillShapeIn(canvas, {0, 30, 440, 340}, 0, 0, 1,
                [&](Vec2 p) { return std::max(PolygonDist(p, peak), OnBank(p)); },
                [](Vec2 p, float) {
                    // The reversed edges of Smooth(165, 60, x) light the slope left of the summit
                    // at x 165, by up to 35% toward the pale violet.
                    const float lit = Smooth(165, 60, p.x) * 0.35f;
                    return Mix(Mix(Hex(0x3b3470), Hex(0x2a2550), Smooth(60, 300, p.y)), Hex(0x8a7fc0), lit);
                });
    // The snow cap shares the peak's three top points and closes with a jagged line beneath them.
    const std::vector<Vec2> snow = {{120, 150}, {165, 40}, {215, 120}, {196, 112}, {182, 98},
                                    {160, 118}, {142, 108}};
    FillShapeIn(canvas, {100, 30, 230, 160}, 0, 0, 1, [&](Vec2 p) { return PolygonDist(p, snow); },
                Hex(0xe8ecff, 0.92f));
}

// The hall: a long roof with lanterns strung before it.
void PaintHall(Canvas& canvas) {
    // The points at x 810 carry the roof past the 800 px canvas edge, so the hall seems to run on
    // off the map.
    const std::vector<Vec2> hall = {{470, 340}, {470, 120}, {520, 90}, {810, 60}, {810, 340}};
    FillShapeIn(canvas, {460, 50, 800, 340}, 0, 0, 1,
                [&](Vec2 p) { return std::max(PolygonDist(p, hall), OnBank(p)); },
                [](Vec2 p, float) { return Mix(Hex(0x4a2448), Hex(0x2f1735), Smooth(80, 300, p.y)); });
    // The eaves catch the sunset.
    FillShapeIn(canvas, {460, 50, 800, 130}, 0, 0, 1,
                [](Vec2 p) {
                    // Two 3 px strokes along the roof's two upper edges, meeting at the ridge
                    // corner (520, 92).
                    return std::min(SegmentDist(p, {466, 124}, {520, 92}, 3),
                                    SegmentDist(p, {520, 92}, {810, 62}, 3));
                },
                Hex(0xc0605a));
    // Lit windows.
    for (int i = 0; i < 5; ++i) {
        const float x = 520 + i * 52.0f;
        FillShapeIn(canvas, {static_cast<int>(x) - 14, 200, static_cast<int>(x) + 14, 262}, x, 232, 1,
                    [](Vec2 p) { return std::max(BoxDist(p, {0, 4}, {10, 22}, 0), CircleDist(p, {0, 4}, 24)); },
                    Hex(0xffcf7a, 0.85f));
    }
    // Two strings of lanterns sagging between posts.
    for (int row = 0; row < 2; ++row) {
        // The rows hang from y 60 and y 130, and each sags 26 px at its middle.
        const float y0 = 60.0f + row * 70, sag = 26;
        for (int i = 0; i < 9; ++i) {
            const float t = i / 8.0f;
            const float x = 440 + 350 * t;
            // A parabola through both posts: 4t(1-t) is 0 at the ends and 1 at t 0.5, so the
            // middle lantern (i 4) hangs at y0 + 26.
            const float y = y0 + sag * 4 * t * (1 - t);
            const int ix = static_cast<int>(x), iy = static_cast<int>(y);
            FillShapeIn(canvas, {ix - 22, iy - 22, ix + 23, iy + 23}, x, y, 1,
                        [](Vec2 p) { return CircleDist(p, {0, 0}, 20); },
                        [](Vec2 p, float) {
                            // A halo of radius 20 whose alpha is 0.35 at the centre and falls with
                            // the square of the fraction of radius left, reaching 0 at the rim.
                            return Hex(0xffc45c, 0.35f * std::pow(1 - std::min(std::hypot(p.x, p.y) / 20, 1.0f), 2.0f));
                        });
            // Lanterns i 1, 4 and 7 are rose; the other six are honey.
            PaintOrb(canvas, x, y, 6.5f, i % 3 == 1 ? kRose : kHoney);
        }
    }
}

// A rounded lump standing on the ground: a hedge, a stone.
BoxLook Raised(float corner, const Rgba& edge, const Rgba& top, const Rgba& bottom, float gloss,
               const Rgba& shadow, float drop_dy) {
    BoxLook look;
    look.corner = corner;
    look.outline = edge;
    look.outline_px = 1.5f;
    look.body = {top, bottom};
    look.gloss = gloss;
    look.drop = shadow;
    look.drop_dy = drop_dy;
    return look;
}

// The garden: hedges and flower beds.
void PaintGarden(Canvas& canvas) {
    Random random(8080);
    const BoxLook hedge = Raised(14, Hex(0x1f4a2a, 0.8f), Hex(0x5faa58), Hex(0x2f6f3c), 0.15f,
                                 Hex(0x10301a, 0.35f), 4);
    for (int i = 0; i < 7; ++i) {
        // Seven hedges step 58 px from x 430, each jittered up to 10 px sideways, with centres
        // between y 350 and 390.
        const float x = 430 + i * 58.0f + random.Between(-10, 10);
        const float y = 360 + random.Between(-10, 30);
        PaintBox(canvas, x - 22, y - 14, 44, 28, hedge);
    }
    for (int i = 0; i < 70; ++i) {
        const float x = random.Between(420, 795), y = random.Between(400, 595);
        // Flower colours are drawn from the eight ball colours, and each is lightened 20% toward
        // cream before painting.
        const Rgba& colour = kBallColours[static_cast<int>(random.Next() * 8) % 8];
        PaintOrb(canvas, x, y, random.Between(2, 3.5f), Mix(colour, kCream, 0.2f));
    }
}

// The pond: lily pads and reeds on the water.
void PaintPond(Canvas& canvas) {
    Random random(4242);
    for (int i = 0; i < 16; ++i) {
        const float x = random.Between(20, 380), y = random.Between(340, 590);
        const float r = random.Between(9, 18);
        const float turn = random.Between(0, 6.28f);
        const int ix = static_cast<int>(x), iy = static_cast<int>(y);
        FillShapeIn(canvas, {ix - 22, iy - 22, ix + 23, iy + 23}, x, y, 1,
                    [r, turn](Vec2 p) {
                        // turn spins the notch, so each pad's slit points a different way.
                        const Vec2 q = Rotated(p, turn);
                        // notch is negative only inside a wedge opening along +q.y from the
                        // centre. max with -notch cuts that wedge out of the disc.
                        const float notch = std::max(-q.y, std::fabs(q.x) - q.y * 0.45f);
                        return std::max(CircleDist(p, {0, 0}, r), -notch);
                    },
                    [r](Vec2 p, float) {
                        // Each pad darkens from light green at its centre to deep green at its
                        // rim.
                        return Mix(Hex(0x8fd16a), Hex(0x3d8a3f), std::clamp(std::hypot(p.x, p.y) / r, 0.0f, 1.0f));
                    });
    }
}

// Reeds standing on the pond's bank.
void PaintPondReeds(Canvas& canvas) {
    Random random(4343);
    for (int i = 0; i < 14; ++i) {
        // 14 reeds 11 px apart from x 10, each jittered 3 px, covering roughly x 7 to 156 of the
        // pond's bank.
        const float x = 10 + i * 11.0f + random.Between(-3, 3);
        // Feet sit 8 px below the shoreline, and reeds lean 3 px right over heights of 40 to 70
        // px. The brown orb 4 px under each tip is the seed head.
        const float foot = Shoreline(x) + 8, h = random.Between(40, 70);
        const int ix = static_cast<int>(x);
        FillShapeIn(canvas, {ix - 6, static_cast<int>(foot - h) - 8, ix + 10, static_cast<int>(foot) + 2}, 0, 0, 1,
                    [&](Vec2 p) { return SegmentDist(p, {x, foot}, {x + 3, foot - h}, 1.3f); },
                    Hex(0x2f6a3a, 0.95f));
        PaintOrb(canvas, x + 3, foot - h + 4, 2.8f, Hex(0x7a4a26));
    }
}

// A bank along the shoreline: sand by the pond, a grass verge by the
// garden, lit along its top and shading what lies below it.
void PaintShore(Canvas& canvas) {
    // Rows 250 to 359 hold every pixel within 20 px of the bank line, because that line stays
    // between y 286 and 322.
    for (int y = 250; y < 360; ++y) {
        for (int x = 0; x < kMapW; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            const float d = OnBank({px, py});
            if (std::fabs(d) > 20) {
                continue;
            }
            const float right = Smooth(360, 440, px + 20 * std::sin(py * 0.03f));
            const Rgba bank = Mix(Hex(0xe8cf9a), Hex(0x4f9a4a), right);
            // The weight 1 - Smooth(8, 20, d) keeps the dark wash at full strength up to d 8 and
            // fades it out by d 20. Below the bank, the shadow therefore trails off downward.
            canvas.Blend(x, y, {0.05f, 0.08f, 0.1f, 0.35f}, 1 - Smooth(8, 20, d));
            // The bank is drawn 15% brighter on its upper side and 20% darker on its lower side,
            // blending across d -9 to 9.
            Rgba c = Mix(Scaled(bank, 1.15f), Scaled(bank, 0.8f), Smooth(-9, 9, d));
            c = Scaled(c, 0.95f + 0.08f * Noise(x, y));
            // Coverage(|d| - 9) limits the bank to a band 9 px either side of its line.
            canvas.Blend(x, y, c, Coverage(std::fabs(d) - 9));
        }
    }
}

// Catmull-Rom through the stones, as a polyline.
std::vector<Vec2> PathPoints() {
    std::vector<Vec2> points;
    const int n = 24;
    // There are 23 spans between the 24 stones, each sampled at 16 steps from t 0 up to but not
    // including 1. The last stone is appended after the loop, giving 23 * 16 + 1 = 369 points.
    for (int i = 0; i + 1 < n; ++i) {
        // Missing neighbours at the ends are clamped to the end stone, so the first span uses
        // stone 0 twice and the last span uses stone 23 twice.
        const MapStone p0 = kMapStones[std::max(i - 1, 0)], p1 = kMapStones[i];
        const MapStone p2 = kMapStones[i + 1], p3 = kMapStones[std::min(i + 2, n - 1)];
        for (int s = 0; s < 16; ++s) {
            const float t = s / 16.0f, t2 = t * t, t3 = t2 * t;
            auto blend = [&](float a, float b, float c, float d) {
                // The Catmull-Rom polynomial yields b at t 0 and c at t 1, since the a and d terms
                // cancel. The curve therefore passes through every stone.
                return 0.5f * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 +
                               (-a + 3 * b - 3 * c + d) * t3);
            };
            points.push_back({blend(p0.x, p1.x, p2.x, p3.x), blend(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    points.push_back({kMapStones[n - 1].x, kMapStones[n - 1].y});
    return points;
}

// A sandy path with darker verges, painted from its distance to the line.
void PaintMapPath(Canvas& canvas) {
    const float half = 9, reach = 14;
    // Every pixel starts at 1e9, so pixels that no segment reaches stay beyond reach and are
    // skipped in the second pass.
    std::vector<float> distance(static_cast<size_t>(kMapW) * kMapH, 1e9f);
    const std::vector<Vec2> points = PathPoints();
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 a = points[i], b = points[i + 1];
        // Each segment updates only its bounding box, grown by reach and clipped to the canvas.
        // Taking the min over all segments gives each pixel its distance to the whole polyline.
        const int x0 = std::max(static_cast<int>(std::min(a.x, b.x) - reach), 0);
        const int x1 = std::min(static_cast<int>(std::max(a.x, b.x) + reach) + 1, kMapW);
        const int y0 = std::max(static_cast<int>(std::min(a.y, b.y) - reach), 0);
        const int y1 = std::min(static_cast<int>(std::max(a.y, b.y) + reach) + 1, kMapH);
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                float& d = distance[static_cast<size_t>(y) * kMapW + x];
                d = std::min(d, SegmentDist({x + 0.5f, y + 0.5f}, a, b, 0));
            }
        }
    }
    for (int y = 0; y < kMapH; ++y) {
        for (int x = 0; x < kMapW; ++x) {
            const float d = distance[static_cast<size_t>(y) * kMapW + x];
            if (d > reach) {
                continue;
            }
            // A dark verge at full strength up to 9 px from the line, fading out by 14 px.
            canvas.Blend(x, y, {0.1f, 0.08f, 0.05f, 0.3f}, 1 - Smooth(half, reach, d));
            // The sand darkens from the centre line toward d 9 and carries per-pixel noise.
            // Coverage(d - half) confines it to the 9 px half width.
            const Rgba sand = Scaled(Mix(Hex(0xf1dcae), Hex(0xd9b77c), d / half), 0.94f + 0.1f * Noise(x, y));
            canvas.Blend(x, y, sand, Coverage(d - half));
        }
    }
}

// Flat stones where the level markers go.
void PaintStones(Canvas& canvas) {
    // Each stone is a 36 x 30 box centred on its kMapStones point. They are drawn after the path,
    // so the path runs under them.
    const BoxLook stone = Raised(18, Hex(0x5e4a32, 0.9f), Hex(0xf4e6c4), Hex(0xc9ad7e), 0.2f,
                                 Hex(0x1a1208, 0.4f), 3);
    for (const MapStone& at : kMapStones) {
        PaintBox(canvas, at.x - 18, at.y - 15, 36, 30, stone);
    }
}

// Level markers, 44 x 44: open (honey), under the pointer, done (teal, with
// a star), locked (steel, with a padlock).
bool WriteMarkers(const std::string& dir) {
    struct Marker {
        const char* name;
        Rgba light, deep;
        bool glow;
    };
    const Marker markers[] = {{"map_level_open", kHoneyLight, kHoneyDeep, false},
                              {"map_level_hover", Mix(kHoneyLight, kCream, 0.5f), kHoney, true},
                              {"map_level_done", kTealLight, kTealDeep, false},
                              {"map_level_locked", Hex(0x8d95b0), kSteelDeep, false}};
    bool ok = true;
    for (const Marker& m : markers) {
        Canvas canvas(44, 44);
        BoxLook look;
        look.corner = 18;
        look.outline = kInk;
        look.outline_px = 2;
        look.rim_top = Mix(m.light, kCream, 0.6f);
        look.rim_bottom = m.deep;
        look.rim_px = 1.5f;
        look.body = {m.light, m.deep};
        look.gloss = 0.35f;
        // The hover marker swaps the dark drop shadow for a pale glow straight under the box
        // (drop_dy 0); the other markers cast their shadow 2 px down.
        look.drop = m.glow ? Hex(0xfff0c0, 0.7f) : Hex(0x05060c, 0.45f);
        look.drop_dy = m.glow ? 0 : 2;
        // A 36 px box inset 4 px from the left and 3 px from the top of the 44 px canvas, leaving
        // room for the outline and the 2 px drop.
        PaintBox(canvas, 4, 3, 36, 36, look);
        // Badges are chosen by name. done gets a star at its top-right corner (36, 9), and locked
        // gets a padlock at the centre.
        if (std::string(m.name) == "map_level_done") {
            const std::vector<Vec2> star = StarPoints(5, 7, 3, 0);
            FillOutlined(canvas, 36, 9, 1, [&](Vec2 p) { return PolygonDist(p, star); }, kHoneyLight,
                         kUmber, 1.2f);
        } else if (std::string(m.name) == "map_level_locked") {
            FillOutlined(canvas, 22, 22, 1,
                         [](Vec2 p) {
                             const float body = BoxDist(p, {0, 3}, {7, 5.5f}, 1.5f);
                             // The shackle is a ring of radius 4.5 around (0, -2), 2.8 px thick,
                             // cut off below y -1 so only its arch shows above the body.
                             const float shackle = std::max(std::fabs(CircleDist(p, {0, -2}, 4.5f)) - 1.4f, p.y + 1);
                             return std::min(body, shackle);
                         },
                         Hex(0xdfe3ee), kInk, 1.2f);
        }
        ok &= canvas.SavePng(dir + m.name + ".png");
    }
    return ok;
}

// A cream ribbon with folded ends, for an episode's name.
bool WriteRibbon(const std::string& path) {
    Canvas canvas(220, 44);
    for (float side : {-1.0f, 1.0f}) {
        // The folded ends sit at x 18 and 202, 92 px either side of the centre. Multiplying x by
        // side mirrors the one tail polygon, so each notch faces outward.
        const float cx = 110 + side * 92;
        FillShapeIn(canvas, {0, 0, 220, 44}, cx, 24, 1,
                    [side](Vec2 p) {
                        return PolygonDist({p.x * side, p.y}, {{-16, -12}, {18, -12}, {10, 0}, {18, 14}, {-16, 14}});
                    },
                    [](Vec2, float) { return kHoneyDeep; });
    }
    BoxLook band;
    band.corner = 6;
    band.outline = kUmber;
    band.outline_px = 1.5f;
    band.rim_top = kCream;
    band.rim_bottom = Hex(0xd9b77c);
    band.rim_px = 1.5f;
    band.body = {Hex(0xfff3d9), Hex(0xf1dcae)};
    band.drop = Hex(0x05060c, 0.35f);
    band.drop_dy = 2;
    // The band spans x 16 to 204 and is drawn after the ends, so it covers their inner parts.
    PaintBox(canvas, 16, 6, 188, 30, band);
    return canvas.SavePng(path);
}

}  // namespace

bool WriteMapImages(const std::string& out) {
    const std::string dir = out + "/gfx/gui/";
    // Order matters because each step paints over the last: the shore covers the scenery's lower
    // edge, the reeds stand on the shore, and the stones cover the path.
    Canvas map = Grounds();
    PaintStars(map);
    PaintSummit(map);
    PaintHall(map);
    PaintGarden(map);
    PaintPond(map);
    PaintShore(map);
    PaintPondReeds(map);
    PaintMapPath(map);
    PaintStones(map);
    bool ok = map.SavePng(dir + "map_background.png", true);
    ok &= WriteMarkers(dir);
    ok &= WriteRibbon(dir + "map_ribbon.png");
    return ok;
}

}  // namespace art
