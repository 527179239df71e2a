/*
 * Paints the garden episode's art and writes it under <out>/gfx/garden/. There are three scenes: a
 * pond by day, a flower garden and a night garden. Each gets a JPEG background larger than the
 * screen plus PNG layers that are saved separately for placing in front of it, and there are also
 * three eight-frame sprite sheets for butterflies, dragonflies and fireflies. Each scene function
 * paints and saves its background first, then paints and saves its layers. WriteGardenImages runs
 * every step in turn and ANDs the results, so one failed save makes the call return false while
 * the rest are still written. Scatter and shape variation come from fixed seeds, one per Random
 * and one per painted part.
 */
#include "art/garden_art.h"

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

// The background overhangs the 800 x 600 screen by this much on every side,
// so the waving mesh never shows its edge.
constexpr int kMargin = 20;
// This gives an 840 x 640 canvas. Background coordinates are screen coordinates plus kMargin, so
// screen row 300 is canvas row 320.
constexpr int kBackW = 800 + 2 * kMargin, kBackH = 600 + 2 * kMargin;

// A piece and where its top-left corner goes on the screen.
struct Piece {
    Canvas canvas;
    // These are screen coordinates, not background ones; PaintReflection adds kMargin itself.
    int x, y;
};

// The piece mirrored in water whose surface lies at screen row `surface`,
// faintly, onto the background.
void PaintReflection(Canvas& back, const Piece& piece, int surface, float alpha) {
    for (int y = 0; y < piece.canvas.Height(); ++y) {
        // Rows are flipped about `surface`; columns are not mirrored. For the pond bridge, surface
        // is 430, so piece row 216 (screen row 430) maps to 2*430-430+20 = 450 on the background
        // and stays put, while rows above it land below it.
        const int mirrored = 2 * surface - (piece.y + y) + kMargin;
        for (int x = 0; x < piece.canvas.Width(); ++x) {
            Rgba c = piece.canvas.At(x, y);
            // Only alpha is scaled, so transparent pixels of the piece stay transparent and the
            // reflection keeps the piece's colours.
            c.a *= alpha;
            back.Blend(piece.x + x + kMargin, mirrored, c, 1);
        }
    }
}

// An arched footbridge of honey wood with a railing, its feet at the bottom
// corners of a w x h piece.
Canvas Bridge(int w, int h) {
    Canvas canvas(w, h);
    // The deck runs from `left` to `right`, 16 pixels in from each side. deck(x) gives the deck's
    // top row as a sine arch: `foot` at both ends, rising by `arch` in the middle. For 560 x 240
    // that is row 216 at the ends and row 96 at the middle. The clamp holds any x beyond the ends
    // at foot level.
    const float left = 16, right = w - 16.0f, foot = h - 24.0f, arch = h * 0.5f;
    auto deck = [&](float x) {
        const float t = std::clamp((x - left) / (right - left), 0.0f, 1.0f);
        return foot - arch * std::sin(3.14159f * t);
    };
    const float rail_height = 50, thick = 16;
    // Posts, then the rails over them, then the deck's face.
    for (int i = 0; i <= 10; ++i) {
        // Eleven posts are spread evenly, 14 pixels in from each end. For w = 560 that is a step
        // of 50, from x = 30 to x = 530. Each post rises rail_height above the deck and is shaded
        // light to dark across its width.
        const float x = left + 14 + (right - left - 28) * i / 10;
        const float base = deck(x), top = base - rail_height;
        FillShapeIn(canvas, {static_cast<int>(x) - 6, static_cast<int>(top) - 8, static_cast<int>(x) + 7, static_cast<int>(base) + 2},
                    0, 0, 1, [&](Vec2 p) { return BoxDist(p, {x, (top + base) / 2}, {3.5f, (base - top) / 2}, 1); },
                    [&](Vec2 p, float) { return Mix(kWoodLight, kWoodDark, Smooth(x - 4, x + 4, p.x)); });
        // Knobs sit on posts 0, 5 and 10: both ends and the middle.
        if (i % 5 == 0) {
            PaintOrb(canvas, x, top - 2, 5, kHoney);
        }
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            // Columns outside the arch span get neither rails nor face, leaving the piece
            // transparent there.
            if (px < left || px > right) {
                continue;
            }
            const float d = deck(px);
            // Two rails run parallel to the deck, 50 and 25 pixels above it. Each is the band
            // where `off` is below 0, six pixels tall.
            for (const float rail : {rail_height, rail_height * 0.5f}) {
                const float off = std::fabs(py - (d - rail)) - 3;
                canvas.Blend(x, y, Mix(kWoodLight, kWood, 0.3f), Coverage(off));
            }
            // The face is the band from the deck top down `thick` pixels. It is shaded light at
            // the top to dark at the bottom.
            const float face = std::fabs(py - (d + thick / 2)) - thick / 2;
            const Rgba wood = Mix(kWoodLight, kWoodDark, std::clamp((py - d) / thick, 0.0f, 1.0f));
            canvas.Blend(x, y, wood, Coverage(face));
            // The planks' ends along the face.
            if (face < 0 && std::fmod(px, 14.0f) < 1.2f) {
                canvas.Blend(x, y, kWoodDark, 0.5f);
            }
        }
    }
    return canvas;
}

// A bright pond garden by day: far trees, lilies, and a bridge over the water.
bool WritePondGarden(const std::string& dir) {
    const int surface = 300;  // screen row of the far shore
    Canvas back(kBackW, kBackH);
    // The shore in background rows is 320.
    const float water = surface + kMargin;
    PaintSky(back, {Hex(0x7fbfe2), Hex(0xc4e6f0), Hex(0xfff0d6)}, water);
    PaintGlow(back, 640, 120, 300, Hex(0xfff3d9), 0.5f);
    PaintCloud(back, 200, 90, 210, Hex(0xffffff, 0.95f), Hex(0xc4d8ea, 0.9f), 901);
    PaintCloud(back, 560, 150, 170, Hex(0xffffff, 0.95f), Hex(0xc4d8ea, 0.9f), 902);
    PaintHills(back, {water - 60, 24, 0.8f, 1.0f, Hex(0x9ccfb4), Hex(0x86bca0), 60});
    Random random(903);
    for (int i = 0; i < 40; ++i) {
        // Forty trees 22 pixels apart reach past the 840-pixel width. Even trees are 70–95 tall
        // and odd ones 45–60, so the line of crowns alternates. Each gets its own seed, 910 + i.
        const float x = i * 22.0f + random.Between(-6, 6);
        const float h = i % 2 == 0 ? random.Between(70, 95) : random.Between(45, 60);
        PaintRoundTree(back, x, water + 2 + h * 0.3f, h, i % 3 == 0 ? Hex(0x5aa05c) : Hex(0x3f8a4e), Hex(0x5e3a1e), 910 + i);
    }
    PaintStillWater(back, water);
    PaintMist(back, water + 4, 30, Hex(0xfff3d9, 0.35f));
    const Rgba blooms[] = {Hex(0xff9cc4), Hex(0xfff3d9), kRose};
    for (int i = 0; i < 18; ++i) {
        const float y = random.Between(water + 20, kBackH - 10);
        // `near` goes from 0 at the shore to 1 at the bottom edge, so pads grow from 12 to 52 as
        // they come closer.
        const float near = (y - water) / (kBackH - water);
        PaintLilyPad(back, random.Between(0, kBackW), y, 12 + 40 * near, 0.38f, random.Between(0, 6.28f),
                     i % 3 == 0 ? blooms[i % 3] : Rgba{});
    }
    // Bridge(560, 240) has its feet at piece row 240 - 24 = 216. Placed at y = 214, that is screen
    // row 430, which is why the reflection surface is bridge.y + 216.
    const Piece bridge = {Bridge(560, 240), 120, 214};
    PaintReflection(back, bridge, bridge.y + 216, 0.35f);
    // The background has no transparency and goes to JPEG; layers go to PNG. `&=` keeps saving
    // after a failure.
    bool ok = back.SaveJpeg(dir + "garden1_back.jpg");
    ok &= bridge.canvas.SavePng(dir + "garden1_bridge.png");
    Canvas reeds_left(240, 380);
    PaintReeds(reeds_left, 90, 390, 360, 22, 920, Hex(0x3f6a3a), Hex(0x7a4a26));
    ok &= reeds_left.SavePng(dir + "garden1_reeds_left.png");
    Canvas reeds_right(220, 340);
    PaintReeds(reeds_right, 130, 350, 320, 18, 921, Hex(0x3f6a3a), Hex(0x7a4a26));
    PaintLilyPad(reeds_right, 60, 320, 40, 0.38f, 2.0f, Hex(0xff9cc4));
    ok &= reeds_right.SavePng(dir + "garden1_reeds_right.png");
    return ok;
}

// A flower garden in the sun: a meadow under clouds, a rose arch behind a
// hedge of flower beds, a tree at the side.
bool WriteFlowerGarden(const std::string& dir) {
    Canvas back(kBackW, kBackH);
    PaintSky(back, {Hex(0x4f9ad0), Hex(0x8cc8e4), Hex(0xd6f0ee)}, 340);
    PaintGlow(back, 700, 80, 260, Hex(0xfff3d9), 0.5f);
    // Each row holds a cloud's x, y and size; the seeds are 930, 931 and 932.
    const float clouds[][3] = {{160, 100, 220}, {470, 70, 170}, {720, 160, 200}};
    for (int i = 0; i < 3; ++i) {
        PaintCloud(back, clouds[i][0], clouds[i][1], clouds[i][2], Hex(0xffffff, 0.95f), Hex(0xbcd6ea, 0.9f), 930 + i);
    }
    PaintHills(back, {300, 30, 1.2f, 0.9f, Hex(0x9ccfb4), Hex(0x86bca0), 80});
    Random random(933);
    for (int i = 0; i < 8; ++i) {
        PaintRoundTree(back, 60 + i * 105.0f + random.Between(-20, 20), 345, random.Between(55, 80), Hex(0x4f9a54),
                       Hex(0x6e4a2a), 940 + i);
    }
    PaintHills(back, {350, 10, 2.5f, 1.0f, Hex(0x8cc872), Hex(0x3f8a4e), 300});
    for (int i = 0; i < 260; ++i) {
        const float y = random.Between(360, kBackH);
        const float near = (y - 350) / (kBackH - 350);
        // random.Next() * 8 is truncated, and `% 8` keeps the index in 0..7 even if Next returns
        // 1. Flowers grow from 2 to 8 with nearness, like the pond's lilies.
        PaintFlower(back, random.Between(0, kBackW), y, 2 + 6 * near, kBallColours[static_cast<int>(random.Next() * 8) % 8],
                    kCream);
    }
    bool ok = back.SaveJpeg(dir + "garden2_back.jpg");

    Canvas arch(340, 420);
    PaintRoseArch(arch, 170, 410, 130, 400, 950);
    ok &= arch.SavePng(dir + "garden2_arch.png");

    Canvas hedge(800, 200);
    const BoxLook look = HedgeLook(22, 0.35f, 6);
    for (int i = 0; i < 4; ++i) {
        // A gap in the middle, where the arch stands behind.
        const float x = i < 2 ? i * 170.0f : 460 + (i - 2) * 170.0f;
        PaintBox(hedge, x + 6, 40, 164, 90, look);
        for (int k = 0; k < 40; ++k) {
            PaintFlower(hedge, x + 14 + random.Between(0, 148), random.Between(52, 100), random.Between(6, 10),
                        kBallColours[static_cast<int>(random.Next() * 8) % 8], kHoneyLight);
        }
    }
    // The ground strip's edge waves six pixels either side of row 136.
    FillShapeIn(hedge, {0, 120, 800, 200}, 0, 0, 1, [](Vec2 p) { return 136 + 6 * std::sin(p.x * 0.03f) - p.y; },
                [](Vec2 p, float) { return Mix(Hex(0x5faa58), Hex(0x2f6f3c), Smooth(130, 200, p.y)); });
    for (int k = 0; k < 90; ++k) {
        PaintFlower(hedge, random.Between(0, 800), random.Between(150, 198), random.Between(7, 11),
                    kBallColours[static_cast<int>(random.Next() * 8) % 8], kCream);
    }
    ok &= hedge.SavePng(dir + "garden2_hedge.png");

    Canvas tree(320, 560);
    // The tree's foot is at the canvas bottom and it stands 540 tall, so it fills the 560-pixel
    // layer.
    PaintRoundTree(tree, 150, 560, 540, Hex(0x3f8a4e), Hex(0x6e4a2a), 960);
    ok &= tree.SavePng(dir + "garden2_tree.png");
    return ok;
}

// A weeping tree: a crown with long strands hanging from it.
Canvas Willow(int w, int h) {
    Canvas canvas(w, h);
    // The trunk stands right of centre, and the crown is three quarters of the height.
    const float cx = w * 0.55f, foot = static_cast<float>(h);
    PaintRoundTree(canvas, cx, foot, h * 0.75f, Hex(0x1c403e), Hex(0x3a2a30), 970);
    Random random(971);
    for (int i = 0; i < 60; ++i) {
        // Strands start within 42% of the width either side of the trunk, and 5–25% of the height
        // below the crown's top. They hang 30–60% of the height, drifting sideways by `sway` at
        // the end.
        const float x0 = cx + random.Between(-w * 0.42f, w * 0.42f);
        const float y0 = foot - h * 0.75f + random.Between(h * 0.05f, h * 0.25f);
        const float length = random.Between(h * 0.3f, h * 0.6f);
        const float sway = random.Between(-12, 12);
        const Rgba leaf = Mix(Hex(0x24524c), Hex(0x3f7a66), random.Next());
        const Vec2 end = {x0 + sway, y0 + length};
        FillShapeIn(canvas, {static_cast<int>(std::min(x0, end.x)) - 3, static_cast<int>(y0) - 2,
                             static_cast<int>(std::max(x0, end.x)) + 4, static_cast<int>(end.y) + 3},
                    0, 0, 1, [&](Vec2 p) { return SegmentDist(p, {x0, y0}, end, 0.6f); }, Scaled(leaf, 0.7f));
        for (int k = 0; k < 24; ++k) {
            // Dividing by 23 puts leaf 0 at the strand's start and leaf 23 at its end. Leaves
            // alternate 2 pixels left and right and tilt opposite ways.
            const float t = k / 23.0f;
            const float x = x0 + sway * t + (k % 2 == 0 ? -2.0f : 2.0f), y = y0 + length * t;
            const float turn = k % 2 == 0 ? 0.5f : -0.5f;
            FillShapeIn(canvas, {static_cast<int>(x) - 5, static_cast<int>(y) - 6, static_cast<int>(x) + 6, static_cast<int>(y) + 7},
                        x, y, 1, [turn](Vec2 p) { const Vec2 q = Rotated(p, turn); return (std::hypot(q.x / 0.45f, q.y) - 4) * 0.45f; },
                        leaf);
        }
    }
    return canvas;
}

// A stone lantern with its light lit.
Canvas StoneLantern(int w, int h) {
    Canvas canvas(w, h);
    const float cx = w / 2.0f;
    const Rgba stone = Hex(0x6c7594), stone_dark = Hex(0x4a5270);
    // Each block is a rounded box centred on the lantern's axis. Its fill rectangle spans the full
    // width and a few rows past the box, and it is shaded light to dark from left to right.
    auto block = [&](float y, float half_w, float half_h, float corner) {
        FillShapeIn(canvas, {0, static_cast<int>(y - half_h) - 2, w, static_cast<int>(y + half_h) + 3}, 0, 0, 1,
                    [&](Vec2 p) { return BoxDist(p, {cx, y}, {half_w, half_h}, corner); },
                    [&](Vec2 p, float) { return Mix(stone, stone_dark, Smooth(cx - half_w, cx + half_w, p.x)); });
    };
    // The stone parts are stacked bottom up: base, shaft, ledge, then the light box. The wide glow
    // is painted before the light box so the stone covers its centre and only a halo shows.
    block(h - 12.0f, 40, 12, 3);
    block(h - 70.0f, 13, 50, 2);
    block(h - 126.0f, 36, 8, 2);
    PaintGlow(canvas, cx, h - 156.0f, 70, Hex(0xffcf7a), 0.8f);
    block(h - 156.0f, 26, 22, 2);
    // The window is offset to the light box's centre, so its shape is in local coordinates: a 28 x
    // 28 square, pale at the top and orange at the bottom.
    FillShapeIn(canvas, {0, h - 176, w, h - 136}, cx, h - 156.0f, 1, [](Vec2 p) { return BoxDist(p, {0, 0}, {14, 14}, 2); },
                [](Vec2 p, float) { return Mix(Hex(0xfff3d9), Hex(0xf5a83a), Smooth(-14, 16, p.y)); });
    // The roof is a trapezoid 104 wide at its eaves and 40 at its ridge, 32 rows tall.
    const std::vector<Vec2> roof = {{cx - 52, h - 172.0f}, {cx + 52, h - 172.0f}, {cx + 20, h - 204.0f}, {cx - 20, h - 204.0f}};
    FillShapeIn(canvas, {0, h - 214, w, h - 166}, 0, 0, 1, [&](Vec2 p) { return PolygonDist(p, roof); },
                [&](Vec2 p, float) { return Mix(stone, stone_dark, Smooth(cx - 50, cx + 50, p.x)); });
    PaintOrb(canvas, cx, h - 210.0f, 8, stone);
    // The small glow comes last so it lies over the window and roof edge.
    PaintGlow(canvas, cx, h - 156.0f, 34, Hex(0xffcf7a), 0.35f);
    return canvas;
}

// Night in the garden: a moon over a still pond, a weeping tree, a stone
// lantern and tall grass.
bool WriteNightGarden(const std::string& dir) {
    const float water = 380 + kMargin;
    Canvas back(kBackW, kBackH);
    PaintSky(back, {Hex(0x0d0e2a), Hex(0x1f1a4a), Hex(0x3d2c6c)}, water);
    // Stars are kept to the rectangle above the water line.
    PaintStarField(back, 980, 260, {0, 0, kBackW, static_cast<int>(water)}, water);
    PaintGlow(back, 300, 120, 180, Hex(0xfff3d9), 0.25f);
    // The moon is a disc of radius 40, painted over its own faint glow.
    FillShapeIn(back, {250, 70, 350, 170}, 300, 120, 1, [](Vec2 p) { return CircleDist(p, {0, 0}, 40); }, Hex(0xfff3d9));
    PaintHills(back, {water - 50, 30, 2.0f, 1.0f, Hex(0x2e2a5c), Hex(0x231f48), 80});
    Random random(981);
    for (int i = 0; i < 34; ++i) {
        const float x = i * 26.0f + random.Between(-6, 6), h = random.Between(40, 80);
        PaintRoundTree(back, x, water + 2 + h * 0.3f, h, Hex(0x1c2a44), Hex(0x141733), 990 + i);
    }
    PaintStillWater(back, water);
    PaintMist(back, water + 4, 26, Hex(0x7a6aa8, 0.3f));
    for (int i = 0; i < 40; ++i) {
        // Forty firefly glows are scattered from 120 rows above the shore down to the bottom edge.
        const float x = random.Between(0, kBackW), y = random.Between(water - 120, kBackH);
        PaintGlow(back, x, y, 9, Hex(0xd8ff7a), 0.6f);
    }
    bool ok = back.SaveJpeg(dir + "garden3_back.jpg");
    ok &= Willow(380, 600).SavePng(dir + "garden3_willow.png");
    ok &= StoneLantern(140, 240).SavePng(dir + "garden3_lantern.png");
    Canvas grass(800, 160);
    PaintReeds(grass, 60, 170, 150, 26, 1001, Hex(0x1c3a36), Hex(0x2a2040));
    PaintReeds(grass, 300, 170, 90, 14, 1002, Hex(0x1c3a36), Hex(0x2a2040));
    PaintReeds(grass, 560, 170, 120, 20, 1003, Hex(0x1c3a36), Hex(0x2a2040));
    PaintReeds(grass, 760, 170, 150, 24, 1004, Hex(0x1c3a36), Hex(0x2a2040));
    // A dark ground strip with a wavy top near row 140 is painted over the reed clumps' lower
    // ends.
    FillShapeIn(grass, {0, 110, 800, 160}, 0, 0, 1, [](Vec2 p) { return 140 + 8 * std::sin(p.x * 0.02f) - p.y; },
                Hex(0x142a2a));
    for (int i = 0; i < 14; ++i) {
        PaintFlower(grass, random.Between(10, 790), random.Between(128, 156), random.Between(5, 8), Hex(0x9aa4c0), kHoneyLight);
    }
    ok &= grass.SavePng(dir + "garden3_grass.png");
    return ok;
}

constexpr int kFrame = 32, kFrames = 8;

// A sheet of eight 32 x 32 frames left to right, each painted by `frame`
// with its phase 0..1. Creatures face left: a flock turns a sprite's left
// onto its way.
template <typename PaintFrame>
Canvas Sheet(PaintFrame frame) {
    // The sheet is 256 x 32. Each frame is painted on its own fresh canvas, then pasted into its
    // slot.
    Canvas sheet(kFrame * kFrames, kFrame);
    for (int i = 0; i < kFrames; ++i) {
        Canvas one(kFrame, kFrame);
        // Phases run 0, 0.125 … 0.875, so the last frame is not a copy of the first. A painter
        // with period 1 then loops smoothly.
        frame(one, static_cast<float>(i) / kFrames);
        sheet.Paste(one, i * kFrame, 0);
    }
    return sheet;
}

// Seen from above, wings beating: their span shrinks and grows.
void Butterfly(Canvas& canvas, float phase) {
    // The span is 1 at phase 0 and 0.25 at phase 0.5; |cos| repeats every unit of phase. Wings on
    // both sides use `side` for up and down, and the body is drawn last over their inner ends.
    const float span = 0.25f + 0.75f * std::fabs(std::cos(phase * 3.14159f));
    for (const float side : {-1.0f, 1.0f}) {
        FillOutlined(canvas, 20, 16 + side * 5.5f * span, 1,
                     [span](Vec2 p) { return (std::hypot(p.x / 4.5f, p.y / (5 * span + 0.5f)) - 1) * 4; }, kRose, kUmber, 1);
        FillOutlined(canvas, 13, 16 + side * 8 * span, 1,
                     [span](Vec2 p) { return (std::hypot(p.x / 7, p.y / (8.5f * span + 0.5f)) - 1) * 5; }, kHoney, kUmber, 1);
        PaintOrb(canvas, 11, 16 + side * 11 * span, 1.6f * span + 0.4f, kCream);
    }
    FillShape(canvas, 0, 0, 1, [](Vec2 p) { return SegmentDist(p, {7, 16}, {25, 16}, 1.5f); }, Hex(0x4a2a0e));
}

// A long body with four narrow wings that flicker, the front pair leaning
// towards the head.
void Dragonfly(Canvas& canvas, float phase) {
    // Two beats per cycle, each swinging the wing direction by ±0.2.
    const float beat = std::sin(phase * 6.2832f * 2) * 0.2f;
    for (const float side : {-1.0f, 1.0f}) {
        for (const float lean : {-0.35f, 0.35f}) {
            const float base_x = lean < 0 ? 12.0f : 16.0f;
            // The wing direction is (lean + beat, side), normalised. A negative lean points it
            // towards the head on the left, so the front pair starts at x = 12 and the rear at x =
            // 16.
            const float dx = lean + beat, dy = side;
            const float len = std::hypot(dx, dy);
            const Vec2 along = {dx / len, dy / len};
            // Each wing is centred half its length out along `along`, so its inner tip sits at its
            // base. The wing is an ellipse 7.5 long and 2.4 wide, measured along and across that
            // direction.
            FillShape(canvas, base_x + along.x * 7.5f, 16 + along.y * 7.5f, 1,
                      [along](Vec2 p) {
                          const float u = p.x * along.x + p.y * along.y, v = p.x * along.y - p.y * along.x;
                          return (std::hypot(u / 7.5f, v / 2.4f) - 1) * 2.4f;
                      },
                      Hex(0xdff6ff, 0.6f));
        }
    }
    FillShape(canvas, 0, 0, 1, [](Vec2 p) { return SegmentDist(p, {6, 16}, {29, 16}, 1.5f); }, kTealDeep);
    // The head sits at the left end of the body, matching the left-facing rule.
    PaintOrb(canvas, 6, 16, 3, kTeal);
}

// A soft glow that swells and fades.
void Firefly(Canvas& canvas, float phase) {
    // The pulse is 1 at phase 0 and 0 at phase 0.5. The outer glow grows from radius 8 to 15 and
    // from strength 0.5 to 1, while the inner core stays fixed.
    const float pulse = 0.5f + 0.5f * std::cos(phase * 6.2832f);
    PaintGlow(canvas, 16, 16, 8 + 7 * pulse, Hex(0xd8ff7a), 0.5f + 0.5f * pulse);
    PaintGlow(canvas, 16, 16, 4, Hex(0xfff3d9), 0.9f);
}

}  // namespace

bool WriteGardenImages(const std::string& out) {
    // `out` is expected without a trailing slash; the scene functions append file names to `dir`
    // directly.
    const std::string dir = out + "/gfx/garden/";
    bool ok = WritePondGarden(dir);
    ok &= WriteFlowerGarden(dir);
    ok &= WriteNightGarden(dir);
    ok &= Sheet(Butterfly).SavePng(dir + "butterfly.png");
    ok &= Sheet(Dragonfly).SavePng(dir + "dragonfly.png");
    ok &= Sheet(Firefly).SavePng(dir + "firefly.png");
    return ok;
}

}  // namespace art
