/*
 * Paints the gallery's four episode pictures, the jigsaw's default picture, the card for a locked
 * picture and the jigsaw's three tile frames. Each picture painter fills a 960 x 800 Canvas from
 * back to front: sky, glows, clouds, hills, scenery and foreground, then a vignette. They use the
 * shared scene painters and Random generators seeded with fixed numbers. WriteGalleryPictures runs
 * each painter once and saves the picture and a downsized copy as JPEG. WriteJigsawBorders builds
 * the three frames and saves them as PNG.
 */
#include "art/gallery_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/bezel.h"
#include "art/orb.h"
#include "art/palette.h"
#include "art/random.h"
#include "art/scene_parts.h"
#include "art/scenery_art.h"
#include "art/shapes.h"

namespace art {

namespace {

using namespace palette;

// 6 x 5 tiles of 160 pixels: the jigsaw's grid, and the largest picture a
// texture page holds comfortably.
constexpr int kGalleryW = 960, kGalleryH = 800;
// The gallery's list, inside its frames.
constexpr int kSmallW = 216, kSmallH = 180;

// Dawn over still water: a low sun behind mauve hills, lilies and reeds.
Canvas MorningPond() {
    Canvas canvas(kGalleryW, kGalleryH);
    // The sky gradient reaches down to the horizon, the far trees stand on it and the water starts
    // 4 pixels below it, so all three move together.
    const float horizon = 470;
    PaintSky(canvas, {Hex(0x8e9ccc), Hex(0xd9a7b4), Hex(0xf7c29a), Hex(0xffe6b8)}, horizon);
    PaintGlow(canvas, 610, 400, 420, Hex(0xfff3d9), 0.55f);
    for (int i = 0; i < 5; ++i) {
        // Clouds alternate between heights 110 and 180, narrow by 12 each time from 200 to 152,
        // and each gets its own seed, 300..304.
        PaintCloud(canvas, 120.0f + i * 190, 110.0f + (i % 2) * 70, 200.0f - i * 12, Hex(0xffe2d0, 0.7f),
                   Hex(0xd38f9c, 0.6f), 300 + i);
    }
    // The bounds 540..680 by 330..470 hold the whole sun disc (radius 48 about 610, 395), so only
    // that patch is scanned.
    FillShapeIn(canvas, {540, 330, 680, 470}, 610, 395, 1, [](Vec2 p) { return CircleDist(p, {0, 0}, 48); },
                Hex(0xfff6e0));
    // Birds over the pond, so no patch of sky is like another.
    for (const Vec2 bird : {Vec2{70, 250}, Vec2{105, 232}, Vec2{250, 285}, Vec2{400, 240}, Vec2{735, 70},
                            Vec2{890, 270}, Vec2{520, 300}}) {
        PaintBird(canvas, bird.x, bird.y, 26, Hex(0x5e4a6e, 0.85f));
    }
    PaintHills(canvas, {400, 40, 1.3f, 0.9f, Hex(0xb88aa6), Hex(0x9c7394), 140});
    // The nearer, darker range is painted second, so it covers the foot of the far one.
    PaintHills(canvas, {445, 22, 4.0f, 1.4f, Hex(0x7e6184), Hex(0x5e4a6e), 80});
    // This one generator feeds both the tree loop and the sun's path below, so changing the trees
    // also changes the streaks.
    Random random(61);
    // A woodland bank across the far shore: the taller trees first.
    for (int i = 0; i < 44; ++i) {
        // Trees 22 pixels apart span 0..946, tall and short by turns; a tree of height 100 stands
        // at 504, 30 below the horizon.
        const float x = i * 22.0f + random.Between(-8, 8);
        const float h = i % 2 == 0 ? random.Between(70, 100) : random.Between(40, 60);
        // Standing in the water, which hides the trunks.
        PaintRoundTree(canvas, x, horizon + 4 + h * 0.3f, h, i % 2 == 0 ? Hex(0x6a6486) : Hex(0x58526f), Hex(0x3e3550),
                       700 + i);
    }
    PaintStillWater(canvas, horizon + 4);
    // The mist and the light path come after the water, so they lie on it.
    PaintMist(canvas, horizon + 6, 46, Hex(0xfff3d9, 0.45f));
    // The sun's path on the water, a broken column of light that widens.
    for (int i = 0; i < 90; ++i) {
        const float y = random.Between(horizon + 12, 700);
        // The column widens down the picture: at y = 590 the spread is 16 + 120 x 0.35 = 58, and
        // bar widths are scaled by 0.5 + 120/300 = 0.9.
        const float spread = 16 + (y - horizon) * 0.35f;
        const float x = 610 + random.Between(-spread, spread);
        const float w = random.Between(6, 22) * (0.5f + (y - horizon) / 300);
        // The bounds pad the bar by a few pixels, and its alpha falls from 0.5 at the horizon to 0
        // by y = 720.
        FillShapeIn(canvas, {static_cast<int>(x - w) - 2, static_cast<int>(y) - 4, static_cast<int>(x + w) + 3,
                             static_cast<int>(y) + 5},
                    x, y, 1, [w](Vec2 p) { return BoxDist(p, {0, 0}, {w, 1.2f}, 1.2f); },
                    Hex(0xfff3d9, 0.5f * (1 - Smooth(horizon, 720, y))));
    }
    const Rgba blooms[] = {Hex(0xff9cc4), Hex(0xfff3d9), Hex(0xe5566f), Hex(0xffc9e0)};
    struct Pad {
        float x, y, r;
        int bloom;
    };
    // Each pad gives x, y and radius, larger toward the bottom. bloom indexes blooms, and -1
    // passes a transparent colour for a pad without a flower.
    const Pad pads[] = {{210, 540, 20, -1}, {330, 520, 16, 0},  {470, 560, 24, -1}, {760, 530, 18, 1},
                        {860, 580, 26, -1}, {120, 620, 36, 2},  {380, 640, 40, -1}, {640, 610, 34, 3},
                        {790, 680, 48, -1}, {260, 730, 58, 0},  {520, 760, 60, -1}, {700, 770, 54, 1},
                        {40, 720, 44, -1},  {920, 740, 52, 2}};
    for (const Pad& pad : pads) {
        PaintLilyPad(canvas, pad.x, pad.y, pad.r, 0.38f, pad.x * 0.01f,
                     pad.bloom < 0 ? Rgba{} : blooms[pad.bloom]);
    }
    // A few lanterns of the board's colours afloat.
    PaintLantern(canvas, 560, 690, 18, kHoney);
    PaintLantern(canvas, 430, 590, 12, kRose);
    PaintLantern(canvas, 760, 620, 14, kHoneyLight);
    // Reeds on both sides rise from below the bottom edge (810 > 800) to frame the foreground.
    PaintReeds(canvas, 60, 810, 330, 18, 71, Hex(0x3f6a3a), Hex(0x7a4a26));
    PaintReeds(canvas, 930, 810, 280, 14, 72, Hex(0x3f6a3a), Hex(0x7a4a26));
    // The vignette comes last, so it shades everything painted before it.
    Vignette(canvas, 0.3f);
    return canvas;
}

// Centre line and half width of the garden's path, which winds from the
// foot of the picture to the far hills.
float PathCentre(float y) {
    // t runs from 0 at y = 430 to 1 at the bottom, so the path starts at x = 480, swings out and
    // ends near 480 + 140 x sin(3.77) ≈ 398.
    const float t = (y - 430) / (kGalleryH - 430.0f);
    return 480 + 140 * std::sin(t * 3.77f) * t;
}
float PathHalfWidth(float y) {
    // The path is 4 pixels wide at y = 430 and about 159 at y = 800.
    return 4 + (y - 430) * 0.42f;
}

void PaintGalleryPath(Canvas& canvas) {
    for (int y = 430; y < kGalleryH; ++y) {
        const float py = y + 0.5f;
        const float centre = PathCentre(py), half = PathHalfWidth(py);
        // The scan reaches 8 pixels past each edge, so the grass fringe drawn there fits inside
        // it.
        for (int x = static_cast<int>(centre - half) - 8; x < static_cast<int>(centre + half) + 9; ++x) {
            if (x < 0 || x >= kGalleryW) {
                continue;
            }
            const float edge = std::fabs(x + 0.5f - centre) - half;
            const float across = std::fabs(x + 0.5f - centre) / half;
            // Sand darkens toward the sides with the square of the distance from the centre line,
            // and noise gives it grain.
            const Rgba sand = Scaled(Mix(Hex(0xf4e2b8), Hex(0xd9b77c), across * across), 0.95f + 0.08f * Noise(x, y));
            // A dark green fringe reaching about 4 pixels past the edge is blended first, and the
            // sand then covers its inner part.
            canvas.Blend(x, y, Hex(0x2f5a2e, 0.35f), Coverage(edge - 4) * Smooth(6, 0, edge + 2));
            canvas.Blend(x, y, sand, Coverage(edge));
        }
    }
}

// A sunny garden: hedges and flower beds along a winding path under an arch.
Canvas GardenPaths() {
    Canvas canvas(kGalleryW, kGalleryH);
    PaintSky(canvas, {Hex(0x4f9ad0), Hex(0x8cc8e4), Hex(0xd6f0ee)}, 440);
    PaintGlow(canvas, 160, 90, 300, Hex(0xfff3d9), 0.5f);
    // Each row gives x, y and width of a cloud, and each cloud gets seed 400 + i.
    const float clouds[][3] = {{180, 120, 230}, {520, 80, 190}, {790, 150, 250}, {360, 230, 150}, {900, 300, 120},
                               {70, 270, 110}, {590, 250, 120}};
    for (int i = 0; i < 7; ++i) {
        PaintCloud(canvas, clouds[i][0], clouds[i][1], clouds[i][2], Hex(0xffffff, 0.95f), Hex(0xbcd6ea, 0.9f), 400 + i);
    }
    for (const Vec2 bird : {Vec2{300, 180}, Vec2{330, 196}, Vec2{700, 60}, Vec2{470, 300}}) {
        PaintBird(canvas, bird.x, bird.y, 24, Hex(0x2c3552, 0.8f));
    }
    PaintHills(canvas, {390, 34, 0.4f, 0.8f, Hex(0x9ccfb4), Hex(0x86bca0), 80});
    PaintHills(canvas, {428, 22, 2.2f, 1.3f, Hex(0x8cc872), Hex(0x6aaa5a), 120});
    Random random(91);
    for (int i = 0; i < 9; ++i) {
        const float x = 40 + i * 110.0f + random.Between(-20, 20);
        PaintRoundTree(canvas, x, 438 + random.Between(-6, 4), random.Between(50, 80), Hex(0x4f9a54), Hex(0x6e4a2a), 500 + i);
    }
    // This near hill is painted after the trees, so it hides their bases.
    PaintHills(canvas, {452, 6, 1.0f, 1.0f, Hex(0x84c46c), Hex(0x3f8a4e), 360});
    PaintGalleryPath(canvas);
    // Hedges and beds either side of the path, smaller with distance.
    const BoxLook hedge = HedgeLook(14, 0.3f, 5);
    const float arch_foot = 610;
    for (int row = 0; row < 6; ++row) {
        // Rows lie at y = 470, 498, 554, 638, 750 and 890, and the spacing grows toward the
        // viewer.
        const float y = 470 + row * row * 14.0f + row * 14;
        // The arch goes in once, before the first row below its foot. Row 3 has y = 638 > 610 and
        // 638 - 84 = 554 ≤ 610; row 4 gives 750 - 112 = 638 > 610. Nearer hedges therefore overlap
        // the arch.
        if (y > arch_foot && y - 14.0f * (2 * row) <= arch_foot) {
            PaintRoseArch(canvas, PathCentre(arch_foot), arch_foot, PathHalfWidth(arch_foot) + 24, 210, 88);
        }
        // scale runs from 0 at y = 430 to 1 at y = 800, so row 3 gets about 0.56.
        const float scale = (y - 430) / 370;
        for (float side : {-1.0f, 1.0f}) {
            const float gap = PathHalfWidth(y) + 30 * scale;
            const float w = 190 * scale + 20, h = 60 * scale + 8;
            // Each hedge clears the path by 30 x scale, with its centre half its width further
            // out.
            const float x = PathCentre(y) + side * (gap + w / 2);
            PaintBox(canvas, x - w / 2, y - h, w, h, hedge);
            for (int k = 0; k < 10 + row * 3; ++k) {
                const float fx = x + random.Between(-w / 2, w / 2);
                const float fy = y - h + random.Between(0.1f, 0.6f) * h;
                // Picks one of the eight ball colours at random, by an index 0..7.
                PaintFlower(canvas, fx, fy, 2.5f + 7 * scale, kBallColours[static_cast<int>(random.Next() * 8) % 8],
                            kHoneyLight);
            }
        }
    }
    // Two large trees stand at the lower corners, in front of everything except the front flowers.
    PaintRoundTree(canvas, 80, 780, 430, Hex(0x3f8a4e), Hex(0x6e4a2a), 551);
    PaintRoundTree(canvas, 900, 800, 380, Hex(0x4f9a54), Hex(0x6e4a2a), 552);
    // Flowers in the grass at the front.
    for (int i = 0; i < 60; ++i) {
        const float x = random.Between(0, kGalleryW), y = random.Between(700, 800);
        // Flowers on the path or within 10 pixels of it are skipped, and no replacement is drawn.
        if (std::fabs(x - PathCentre(y)) < PathHalfWidth(y) + 10) {
            continue;
        }
        PaintFlower(canvas, x, y, random.Between(6, 10), kBallColours[static_cast<int>(random.Next() * 8) % 8], kCream);
    }
    Vignette(canvas, 0.22f);
    return canvas;
}

// Strings of lanterns sagging across the picture.
void PaintLanternStrings(Canvas& canvas, float y0, float sag, int count, float radius, uint64_t seed) {
    Random random(seed);
    // The cord is the parabola y0 + sag x 4t(1 - t), lowest at y0 + sag mid-picture; the vertical
    // gap minus 1 makes a line about 2 pixels thick.
    FillShapeIn(canvas, {0, static_cast<int>(y0) - 4, kGalleryW, static_cast<int>(y0 + sag) + 6}, 0, 0, 1,
                [&](Vec2 p) {
                    const float t = p.x / kGalleryW;
                    return std::fabs(p.y - (y0 + sag * 4 * t * (1 - t))) - 1.0f;
                },
                Hex(0x1a1f30, 0.8f));
    const Rgba colours[] = {kHoney, kRose, kHoneyLight, kTeal};
    for (int i = 0; i < count; ++i) {
        // Lanterns are evenly spaced, the first at t = 1/(2 x count), each hanging 1.2 radii below
        // the cord. Colours cycle by (i + seed) % 4, so strings with different seeds start on
        // different colours.
        const float t = (i + 0.5f) / count;
        const float x = t * kGalleryW, y = y0 + sag * 4 * t * (1 - t) + radius * 1.2f;
        PaintLantern(canvas, x, y, radius * random.Between(0.85f, 1.1f), colours[(i + seed) % 4]);
    }
}

// Dusk at the hall: lit windows, lanterns strung before it, a terrace that
// catches their light.
Canvas LanternHall() {
    Canvas canvas(kGalleryW, kGalleryH);
    // The sky gradient ends at this ground line, and the terrace begins there.
    const float ground = 520;
    PaintSky(canvas, {Hex(0x251a48), Hex(0x5a2f5e), Hex(0xc9646a), Hex(0xf2b870)}, ground);
    PaintGlow(canvas, 480, ground, 520, Hex(0xffc47a), 0.5f);
    // Stars fill only the top 200 pixels.
    PaintStarField(canvas, 31, 70, {0, 0, kGalleryW, 200}, 220);
    PaintHills(canvas, {430, 50, 2.0f, 0.7f, Hex(0x5a2f60), Hex(0x4a2450), 100});
    // The hall: two roofs with upturned eaves over a long front.
    const std::vector<Vec2> lower_roof = {{90, 330}, {140, 300}, {820, 300}, {870, 330}, {900, 322},
                                          {840, 270}, {120, 270}, {60, 322}};
    const std::vector<Vec2> upper_roof = {{230, 240}, {270, 215}, {690, 215}, {730, 240}, {752, 234},
                                          {690, 180}, {270, 180}, {208, 234}};
    // This is the upper storey's wall. Each of the six windows painted over it is the part of a
    // box that also lies inside a circle of radius 22.
    FillShapeIn(canvas, {250, 210, 710, 300}, 0, 0, 1, [](Vec2 p) { return BoxDist(p, {480, 255}, {200, 45}); },
                Hex(0x4a2448));
    for (int i = 0; i < 6; ++i) {
        const float x = 310 + i * 68.0f;
        FillShapeIn(canvas, {static_cast<int>(x) - 16, 222, static_cast<int>(x) + 16, 270}, x, 246, 1,
                    [](Vec2 p) { return std::max(BoxDist(p, {0, 4}, {10, 20}), CircleDist(p, {0, 4}, 22)); },
                    Hex(0xffcf7a, 0.9f));
    }
    // The long front darkens toward the ground.
    FillShapeIn(canvas, {100, 290, 860, static_cast<int>(ground) + 2}, 0, 0, 1,
                [&](Vec2 p) { return BoxDist(p, {480, (300 + ground) / 2}, {360, (ground - 300) / 2}); },
                [&](Vec2 p, float) { return Mix(Hex(0x5a2c52), Hex(0x3a1b3c), Smooth(300, ground, p.y)); });
    for (int i = 0; i < 9; ++i) {
        // Nine pillars stand 82.5 apart from x = 150 to 810, each shaded from left to right.
        const float x = 150 + i * 82.5f;
        FillShapeIn(canvas, {static_cast<int>(x) - 10, 300, static_cast<int>(x) + 10, static_cast<int>(ground)}, 0, 0, 1,
                    [&](Vec2 p) { return BoxDist(p, {x, (305 + ground) / 2}, {7, (ground - 305) / 2}); },
                    [&](Vec2 p, float) { return Mix(Hex(0x8a3f4a), Hex(0x5e2a3a), Smooth(x - 7, x + 7, p.x)); });
        // Eight windows, each 41 pixels right of a pillar, halfway to the next one.
        if (i < 8) {
            const float wx = x + 41;
            FillShapeIn(canvas, {static_cast<int>(wx) - 28, 340, static_cast<int>(wx) + 28, static_cast<int>(ground) - 10}, wx,
                        420, 1, [](Vec2 p) { return std::max(BoxDist(p, {0, 12}, {22, 66}), CircleDist(p, {0, 12}, 76)); },
                        [](Vec2 p, float) {
                            // bars is the distance to a vertical mullion at x = 0 and to transoms
                            // at y = -10 and 40; within about 1.5 pixels of them the pane takes
                            // the wall colour.
                            const float bars = std::min(std::fabs(p.x), std::min(std::fabs(p.y + 10), std::fabs(p.y - 40)));
                            return Mix(Mix(Hex(0xffdf9a), Hex(0xf5a83a), Smooth(-60, 80, p.y)), Hex(0x5e2a3a), Coverage(bars - 1.5f));
                        });
            PaintGlow(canvas, wx, 430, 90, Hex(0xffcf7a), 0.25f);
        }
    }
    // Roofs go on after the walls, the lower first, so the upper overlaps it.
    for (const auto* roof : {&lower_roof, &upper_roof}) {
        FillShapeIn(canvas, {40, 160, 920, 340}, 0, 0, 1, [roof](Vec2 p) { return PolygonDist(p, *roof); },
                    [](Vec2 p, float) { return Mix(Hex(0x3a1d44), Hex(0x23112c), Smooth(180, 330, p.y)); });
        // The ridge and eaves catch the last light.
        const std::vector<Vec2>& r = *roof;
        FillShapeIn(canvas, {40, 160, 920, 340}, 0, 0, 1,
                    [&r](Vec2 p) {
                        // Points 0..3 run along the bottom of the roof from one upturned eave tip
                        // to the other.
                        return std::min({SegmentDist(p, r[0], r[1], 2.5f), SegmentDist(p, r[1], r[2], 2.5f),
                                         SegmentDist(p, r[2], r[3], 2.5f)});
                    },
                    Hex(0xe58a4e));
        // Points 6 and 5 are the ends of the roof's top edge.
        FillShapeIn(canvas, {40, 160, 920, 340}, 0, 0, 1,
                    [&r](Vec2 p) { return SegmentDist(p, r[6], r[5], 2.0f); }, Hex(0xc0605a));
    }
    // The terrace: slate flags in perspective, warm where the windows shine.
    const float vanish_y = 300;
    // The terrace writes every pixel from the ground line down with Set, so nothing painted there
    // before survives.
    for (int y = static_cast<int>(ground); y < kGalleryH; ++y) {
        const float depth = 1.0f / (y + 0.5f - vanish_y);
        // depth = 1/(y - 300) shrinks down the picture: row is about 40.8 at the ground line and
        // 18.0 at the bottom, with a flag edge at each whole value.
        const float row = depth * 9000;
        for (int x = 0; x < kGalleryW; ++x) {
            const float across = (x + 0.5f - 480) * depth * 9;
            // The distance to the nearest whole value is divided by its rate of change: 9000 x
            // depth² per pixel down and 9 x depth per pixel across. This turns it into pixels, so
            // seams stay about 0.8 pixels wide at every distance.
            const float line_r = std::fabs(row - std::round(row)) / (depth * 9000 * depth * 1.0f + 1e-3f);
            const float line_c = std::fabs(across - std::round(across)) / (depth * 9 + 1e-4f);
            Rgba c = Mix(Hex(0x45527a), Hex(0x2c3552), Smooth(ground, kGalleryH, y + 0.5f));
            c = Scaled(c, 0.94f + 0.1f * Noise(static_cast<int>(across * 7), static_cast<int>(row * 3)));
            const float seam = std::max(Coverage(line_r - 0.8f), Coverage(line_c - 0.8f));
            c = Mix(c, Hex(0x1f2639), 0.6f * seam);
            // A Gaussian 420 pixels wide about x = 480 warms the middle, and it fades toward the
            // bottom.
            const float warm = std::exp(-std::pow((x - 480.0f) / 420, 2.0f)) * (1 - Smooth(ground, kGalleryH, y + 0.5f));
            c = Mix(c, Hex(0xf5a83a), 0.35f * warm);
            c.a = 1;
            canvas.Set(x, y, c);
        }
    }
    // Stone posts with a lantern each down the terrace.
    for (float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < 3; ++i) {
            // Posts stand at y = 590, 660 and 810, with scale (y - 300)/300 ≈ 0.97, 1.2 and 1.7,
            // set further out as they come nearer.
            const float y = 590 + i * i * 40.0f + i * 30;
            const float scale = (y - vanish_y) / 300;
            const float x = 480 + side * (300 + 90 * i) * scale * 0.9f;
            FillShapeIn(canvas, {static_cast<int>(x - 20 * scale) - 2, static_cast<int>(y - 70 * scale) - 2,
                                 static_cast<int>(x + 20 * scale) + 3, static_cast<int>(y) + 2},
                        0, 0, 1, [&](Vec2 p) { return BoxDist(p, {x, y - 30 * scale}, {9 * scale, 30 * scale}, 2); },
                        [&](Vec2 p, float) { return Mix(Hex(0x6c7594), Hex(0x4a5270), Smooth(x - 9 * scale, x + 9 * scale, p.x)); });
            PaintLantern(canvas, x, y - 70 * scale, 11 * scale, i % 2 == 0 ? kHoney : kRose);
        }
    }
    // The second string hangs lower, with fewer, larger lanterns and another seed.
    PaintLanternStrings(canvas, 30, 90, 11, 13, 1);
    PaintLanternStrings(canvas, 120, 70, 9, 16, 2);
    Vignette(canvas, 0.3f);
    return canvas;
}

// Night on the summit: stars and falling stars over a snowy peak, a trail
// of lanterns up its flank.
Canvas StarfallSummit() {
    Canvas canvas(kGalleryW, kGalleryH);
    PaintSky(canvas, {Hex(0x0d0e2a), Hex(0x1f1a4a), Hex(0x3d2c6c), Hex(0x5a3f82)}, 640);
    // The milky way: a faint band across the sky, thick with small stars.
    for (int y = 0; y < 520; ++y) {
        for (int x = 0; x < kGalleryW; ++x) {
            // d is the vertical distance from the line y = 420 - 0.38x, which rises from 420 at
            // the left edge to about 55 at the right. exp(-d²/5000) halves at d ≈ 59, and the
            // product of sines makes the band patchy between 0.4 and 1.2.
            const float d = (y + 0.5f) - (420 - (x + 0.5f) * 0.38f);
            const float cloud = 0.8f + 0.4f * std::sin(x * 0.031f + y * 0.017f) * std::sin(y * 0.043f - x * 0.012f);
            canvas.Blend(x, y, Hex(0xbfb4ff), 0.16f * std::exp(-d * d / 5000) * cloud);
        }
    }
    PaintStarField(canvas, 17, 520, {0, 0, kGalleryW, 520}, 560);
    for (const auto& [from, to] : {std::pair<Vec2, Vec2>{{80, 40}, {210, 96}}, std::pair<Vec2, Vec2>{{420, 30}, {520, 72}},
                                   std::pair<Vec2, Vec2>{{660, 150}, {760, 194}}, std::pair<Vec2, Vec2>{{230, 210}, {300, 240}}}) {
        PaintFallingStar(canvas, from, to);
    }
    // A crescent moon.
    PaintGlow(canvas, 820, 110, 160, Hex(0xfff3d9), 0.22f);
    // The crescent is the disc of radius 44 with the offset disc of radius 40 cut away: max(a, -b)
    // keeps what is inside a and outside b.
    FillShapeIn(canvas, {760, 50, 880, 170}, 820, 110, 1,
                [](Vec2 p) { return std::max(CircleDist(p, {0, 0}, 44), -CircleDist(p, {18, -12}, 40)); },
                Hex(0xfff3d9));
    // Far peaks, then the summit, lit from the left, with snow.
    PaintHills(canvas, {520, 70, 3.0f, 1.1f, Hex(0x2e2a5c), Hex(0x231f48), 140});
    // The summit polygon peaks at (470, 170) and runs off the bottom on both sides.
    const std::vector<Vec2> peak = {{80, 800}, {250, 470}, {330, 400}, {420, 250}, {470, 170}, {530, 260},
                                    {600, 300}, {700, 430}, {900, 800}};
    FillShapeIn(canvas, {70, 160, 910, kGalleryH}, 0, 0, 1, [&](Vec2 p) { return PolygonDist(p, peak); },
                [](Vec2 p, float) {
                    // The left face catches the moonlight less than the right.
                    const float face = Smooth(440, 500, p.x + (p.y - 170) * 0.1f);
                    // face is 0 left of the border and 1 right of it, measured on x + 0.1(y - 170)
                    // over 440..500, so the border leans 0.1 pixel left for every pixel down.
                    const Rgba shade = Mix(Hex(0x4a4488), Hex(0x2f2a5c), face);
                    return Mix(shade, Hex(0x1b1838), Smooth(300, 800, p.y));
                });
    // The snow cap follows the peak's top edges from (420, 250) to (530, 260) and has a ragged
    // lower edge.
    const std::vector<Vec2> snow = {{420, 250}, {470, 170}, {530, 260}, {560, 282}, {520, 300}, {495, 278},
                                    {470, 310}, {450, 286}, {420, 318}, {395, 296}};
    FillShapeIn(canvas, {380, 160, 570, 330}, 0, 0, 1, [&](Vec2 p) { return PolygonDist(p, snow); },
                [](Vec2 p, float) { return Mix(Hex(0xeef0ff), Hex(0xa9a8e0), Smooth(450, 540, p.x)); });
    PaintMist(canvas, 600, 60, Hex(0x7a6aa8, 0.35f));
    // The trail of lanterns zigzagging up to the top.
    Random random(23);
    const Vec2 turns[] = {{480, 790}, {330, 700}, {560, 600}, {400, 500}, {520, 410}, {450, 330}, {470, 250}};
    // Six legs carry four lanterns each, at t = 0, 0.25, 0.5 and 0.75, 24 in all; the last turn,
    // at (470, 250), gets none.
    for (size_t i = 0; i + 1 < std::size(turns); ++i) {
        for (int k = 0; k < 4; ++k) {
            const float t = k / 4.0f;
            const float x = turns[i].x + (turns[i + 1].x - turns[i].x) * t;
            const float y = turns[i].y + (turns[i + 1].y - turns[i].y) * t;
            // Lanterns grow from size 2 at y = 250 to 10 at y = 800, so the first, at y = 790, is
            // nearly full size.
            const float size = 2 + 8 * Smooth(250, 800, y);
            PaintLantern(canvas, x, y, size, k % 2 == 0 ? kHoneyLight : kHoney);
        }
    }
    // Firs and rocks in the dark foreground.
    for (int i = 0; i < 12; ++i) {
        // Six firs stand on the left and six on the right, all rooted below the bottom edge.
        const float x = i < 6 ? random.Between(-20, 250) : random.Between(700, 980);
        PaintFir(canvas, x, 810, random.Between(140, 300), Hex(0x141733));
    }
    PaintHills(canvas, {770, 30, 0.5f, 2.0f, Hex(0x10122a), Hex(0x0b0c20), 40});
    Vignette(canvas, 0.3f);
    return canvas;
}

// The jigsaw's own picture for when no episode's picture is named: the
// pond at dawn with the board's balls drifting over it.
Canvas DefaultPicture() {
    // A generated landscape under the first sky, with water from y = 690 down and 36 balls
    // drifting over it.
    Canvas canvas = Landscape(kSkies[0], 4040, kGalleryW, kGalleryH);
    PaintStillWater(canvas, 690);
    PaintDriftingOrbs(canvas, 4041, 36, {0, 0, 0, 0});
    Vignette(canvas, 0.35f);
    return canvas;
}

// A locked picture's place in the gallery: a slate card with a padlock.
Canvas LockedSmall() {
    Canvas canvas(kSmallW, kSmallH);
    BoxLook card;
    // The default look leaves the drop shadow, outline, rim and seam transparent or zero, so only
    // the body gradient shows.
    card.corner = 4;
    card.body = {kSlateLight, kSlate, kSlateDeep};
    PaintBox(canvas, 0, 0, kSmallW, kSmallH, card);
    FillOutlined(canvas, kSmallW / 2.0f, kSmallH / 2.0f, 3,
                 [](Vec2 p) {
                     const float body = BoxDist(p, {0, 5}, {12, 9}, 2);
                     // The shackle is the ring of radius 8 about (0, -3), kept only above y = -1;
                     // with the body box it forms one outlined shape.
                     const float shackle = std::max(std::fabs(CircleDist(p, {0, -3}, 8)) - 2.2f, p.y + 1);
                     return std::min(body, shackle);
                 },
                 kSteel, kInk, 2);
    return canvas;
}

}  // namespace

bool WriteGalleryPictures(const std::string& out) {
    const std::string dir = out + "/gfx/gallery/";
    // Each episode's name gives both of its file names, and its painter runs once for both.
    const struct {
        const char* name;
        Canvas (*paint)();
    } episodes[] = {{"morning_pond", MorningPond},
                    {"garden_paths", GardenPaths},
                    {"lantern_hall", LanternHall},
                    {"starfall_summit", StarfallSummit}};
    bool ok = true;
    for (const auto& episode : episodes) {
        const Canvas picture = episode.paint();
        // ok is combined with &=, so every file is attempted even after one fails. The small copy
        // keeps the aspect, since 960/216 = 800/180 ≈ 4.44.
        ok &= picture.SaveJpeg(dir + episode.name + ".jpg");
        ok &= picture.Resampled(kSmallW, kSmallH).SaveJpeg(dir + "small/" + episode.name + ".jpg");
    }
    ok &= LockedSmall().SaveJpeg(dir + "small/locked.jpg");
    // The default picture is written among the backgrounds rather than the gallery.
    ok &= DefaultPicture().SaveJpeg(out + "/gfx/backgrounds/walps/04_wp_x1280b.jpg");
    return ok;
}

// The frames are stretched over a cell; 96 x 96 fits the jigsaw screen's
// 576 x 480 puzzle pixel for pixel.
bool WriteJigsawBorders(const std::string& out) {
    constexpr int kSide = 96;
    const Vec2 centre = {kSide / 2.0f, kSide / 2.0f}, half = {kSide / 2.0f, kSide / 2.0f};
    // A band `width` pixels in from the edge, with a glow fading `glow`
    // pixels further in.
    auto frame = [&](Canvas& canvas, float width, float glow, const Rgba& outer, const Rgba& inner, float glow_alpha) {
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                // depth is the distance in from the rounded edge. The glow in the inner colour
                // fades out between width and width + glow pixels in, and the band shades from
                // outer at the edge to inner at width.
                const float depth = -BoxDist({x + 0.5f, y + 0.5f}, centre, half, 3);
                if (glow > 0) {
                    canvas.Blend(x, y, inner, glow_alpha * (1 - Smooth(width, width + glow, depth)));
                }
                canvas.Blend(x, y, Mix(outer, inner, std::clamp(depth / width, 0.0f, 1.0f)), Coverage(depth - width));
            }
        }
    };
    // A raised tile: lit along the top and left, shaded along the bottom and right.
    Canvas normal(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float depth = -BoxDist({x + 0.5f, y + 0.5f}, centre, half, 2);
            // The diagonal x + y = 96 splits the lit top-left half from the shaded bottom-right
            // half.
            const bool lit = x + y < kSide;
            const Rgba edge = lit ? Hex(0xfff3d9, 0.55f) : Hex(0x1a1f30, 0.55f);
            // A 3-pixel bevel goes down first, then a dark 1-pixel line at the very edge over it.
            normal.Blend(x, y, edge, Coverage(depth - 3));
            normal.Blend(x, y, Hex(0x1a1f30, 0.8f), Coverage(depth - 1));
        }
    }
    Canvas active(kSide, kSide);
    // The active frame is a 4-pixel honey band with a glow reaching 14 pixels in; the start frame
    // is a thicker teal band of 6 with a glow to 20.
    frame(active, 4, 10, kHoney, kHoneyLight, 0.45f);
    Canvas start(kSide, kSide);
    frame(start, 6, 14, kTealDeep, kTealLight, 0.55f);
    // Corner marks on the picked tile.
    constexpr float kNear = 12, kFar = kSide - 12;
    // Orbs sit 12 pixels in from each corner.
    for (const Vec2 corner : {Vec2{kNear, kNear}, Vec2{kFar, kNear}, Vec2{kNear, kFar}, Vec2{kFar, kFar}}) {
        PaintOrb(start, corner.x, corner.y, 5, kTealLight);
    }
    const std::string dir = out + "/gfx/";
    // && stops at the first file that fails, leaving the rest unwritten.
    return normal.SavePng(dir + "jigsaw_border_normal.png") && active.SavePng(dir + "jigsaw_border_active.png") &&
           start.SavePng(dir + "jigsaw_border_start.png");
}

}  // namespace art
