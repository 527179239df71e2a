/*
 * Paints the ball sprite sheets pixel by pixel, one PNG per kind of ball under out/gfx/balls/.
 * Each sheet has six state rows of up to eight frames; the resting row has only one.
 * WriteBallSheets builds a Look for each ball, and WriteSheet draws every Pose from StatePoses
 * through DrawBall. For each pixel, DrawBall picks a surface colour, shades it as a lit sphere or
 * coin, paints the mark and detail shapes, adds the shine band and halo, then blends the result by
 * edge coverage.
 */
#include "art/ball_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "art/board_cell.h"
#include "art/canvas.h"
#include "art/orb.h"
#include "art/palette.h"
#include "art/shapes.h"
#include "art/symbols.h"

namespace art {

namespace {

const int kBallCell = kBoardCell;
const int kFrames = 8;
const float kBallRadius = 12.5f * kCellScale;

// Selects the colour rule in SurfaceColour and, for kStone and kCoin, changes the shading in
// Shade.
enum class Surface { kGloss, kRainbow, kRainbowRim, kStone, kCoin };

struct Look {
    Surface surface = Surface::kGloss;
    Rgba base;
    Shape mark;
    Rgba mark_fill;
    Rgba mark_edge;
    Shape detail;  // drawn over the mark (a clock's hands)
    Rgba detail_fill;
};

// How one frame bends the ball; the default pose is the resting ball.
struct Pose {
    float scale_x = 1, scale_y = 1;
    float lift = 0;  // pixels up
    float brightness = 1;
    float halo = 0;       // alpha of the glow around the ball
    // DrawBall draws the band only when shine is above -5, so this default leaves it out.
    float shine = -9;     // position of the light band across the ball
    float mark_turn = 0;  // radians
};

// A fixed pattern of soft speckles for the stone surface.
float Speckle(int x, int y) {
    // The hash depends only on the pixel's place in its cell, so every run and every frame gets
    // the same speckles. The bytes must match the committed data exactly.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // The low 8 bits, divided by 255, give a value from 0 to 1.
    return static_cast<float>((h ^ (h >> 16)) & 0xff) / 255.0f;
}

// lx and ly are coordinates inside the ball with radius 1, and px and py are the pixel's offsets
// within its cell.
Rgba SurfaceColour(const Look& look, float lx, float ly, int px, int py) {
    float len = std::sqrt(lx * lx + ly * ly);
    switch (look.surface) {
        case Surface::kRainbow:
            // atan2/(2π) lies in -0.5..0.5. The len term twists the hues into a spiral toward the
            // rim, and the +1 keeps the argument positive.
            return Hue(std::atan2(ly, lx) / (2 * kPi) + len * 0.25f + 1.0f);
        case Surface::kRainbowRim:
            // Only the outer ring beyond 0.74 of the radius is rainbow; the inside keeps the
            // ball's own colour.
            return len > 0.74f ? Hue(std::atan2(ly, lx) / (2 * kPi) + 1.0f) : look.base;
        case Surface::kStone:
            // Speckles vary stone brightness from 0.86 to 1.08 of the base colour.
            return Scaled(look.base, 0.86f + 0.22f * Speckle(px, py));
        default:
            return look.base;
    }
}

Rgba Shade(const Look& look, const Rgba& colour, float lx, float ly) {
    const float light[3] = {-0.45f, -0.6f, 0.66f};
    // The z of a unit-sphere normal. The clamp covers pixels at the rim, where rounding can push
    // lx² + ly² past 1.
    float nz = std::sqrt(std::max(0.0f, 1 - lx * lx - ly * ly));
    float n[3] = {lx, ly, nz};
    if (look.surface == Surface::kCoin) {
        // A flat face inside a bevelled rim.
        float len = std::sqrt(lx * lx + ly * ly);
        // Inside 0.8 of the radius the face is flat and faces the viewer. Outside it, the rim
        // normal tilts outward at about 45°.
        if (len < 0.8f) {
            n[0] = 0;
            n[1] = 0;
            n[2] = 1;
        } else {
            n[0] = lx / len * 0.7f;
            n[1] = ly / len * 0.7f;
            n[2] = 0.7f;
        }
    }
    // Lambert diffuse term. The light vector has length close to 1, pointing up-left and toward
    // the viewer; for example the flat normal (0,0,1) gives 0.66.
    float diffuse = std::max(0.0f, n[0] * light[0] + n[1] * light[1] + n[2] * light[2]);
    float bounce = std::max(0.0f, n[1]) * 0.22f;  // light thrown back from below
    // For the flat coin face, k = 0.36 + 0.74 × 0.66 ≈ 0.85.
    float k = 0.36f + 0.74f * diffuse + bounce;
    Rgba out = Scaled(colour, k);
    if (look.surface != Surface::kStone) {
        // Half vector between the light and a viewer on +z. The exponent 48 keeps the highlight
        // small. Stone gets none, so it looks matte.
        float hx = light[0], hy = light[1], hz = light[2] + 1.0f;
        float hl = std::sqrt(hx * hx + hy * hy + hz * hz);
        float shine =
            std::pow(std::max(0.0f, (n[0] * hx + n[1] * hy + n[2] * hz) / hl), 48.0f) * 0.9f;
        out = Mix(out, {1, 1, 1, 1}, std::min(shine, 1.0f));
    }
    // Alpha is forced opaque here. Transparency at the outline comes later, through the coverage
    // passed to Blend.
    out.a = 1;
    return out;
}

void DrawBall(Canvas& frame, float left, float top, const Look& look, const Pose& pose) {
    float cx = left + kBallCell * 0.5f;
    // Screen y grows downward, so lift is subtracted to raise the ball.
    float cy = top + kBallCell * 0.5f - pose.lift;
    float rx = kBallRadius * pose.scale_x;
    float ry = kBallRadius * pose.scale_y;
    float rmin = std::min(rx, ry);
    for (int y = static_cast<int>(top); y < static_cast<int>(top) + kBallCell; ++y) {
        for (int x = static_cast<int>(left); x < static_cast<int>(left) + kBallCell; ++x) {
            float lx = (x + 0.5f - cx) / rx;
            float ly = (y + 0.5f - cy) / ry;
            float len = std::sqrt(lx * lx + ly * ly);
            // Signed distance to the outline in pixels, negative inside. It is scaled by the
            // smaller radius, so it is only approximate on a stretched ball.
            float edge_px = (len - 1) * rmin;
            // The halo is a ring from 1 px inside to 3.5 px outside, brightest 1 px out. At
            // edge_px = 1 glow is 1, at -1 it is 0.2, and at 3.5 it is 0.
            if (pose.halo > 0 && edge_px > -1 && edge_px < 3.5f) {
                float glow = 1 - std::fabs(edge_px - 1.0f) / 2.5f;
                frame.Blend(x, y, {1.0f, 0.97f, 0.75f, pose.halo}, std::clamp(glow, 0.0f, 1.0f));
            }
            float cover = Coverage(edge_px);
            if (cover <= 0) {
                continue;
            }
            // Pixels just outside the ellipse still get partial coverage. Clamping keeps their
            // shading inputs within the ball.
            float sx = std::clamp(lx, -1.0f, 1.0f), sy = std::clamp(ly, -1.0f, 1.0f);
            Rgba c = Shade(
                look,
                SurfaceColour(look, sx, sy, x - static_cast<int>(left), y - static_cast<int>(top)),
                sx, sy);
            // Marks are looked up in ball coordinates turned by mark_turn, so the wobble frames
            // spin the mark while the lighting stays fixed.
            Vec2 m = Rotated({lx, ly}, -pose.mark_turn);
            auto paint = [&](const Shape& shape, const Rgba& fill, const Rgba& edge) {
                if (!shape) {
                    return;
                }
                // Shapes give distances in ball units, and multiplying by rmin turns them into
                // pixels for Coverage.
                float d = shape(m) * rmin;
                // The fill is darkened to 0.85 on the side away from the light and brightened
                // toward the lit upper left.
                float emboss = 0.85f + 0.2f * std::max(0.0f, -0.45f * lx - 0.6f * ly);
                if (edge.a > 0) {
                    // Passing d - 1 widens the shape by one pixel, so the edge colour shows only
                    // as a thin outline around the fill.
                    c = Mix(c, {edge.r, edge.g, edge.b, 1}, edge.a * Coverage(d - 1.0f));
                }
                c = Mix(c, Scaled({fill.r, fill.g, fill.b, 1}, emboss), fill.a * Coverage(d));
            };
            paint(look.mark, look.mark_fill, look.mark_edge);
            // Detail shapes get an edge with zero alpha, so they are drawn without an outline.
            paint(look.detail, look.detail_fill, {});
            if (pose.shine > -5) {
                // t is the distance across the diagonal band. At t = 0 the pixel mixes 75% white,
                // and at t ≈ 0.245 only about 28%.
                float t = (lx + ly) * 0.7071f - pose.shine;
                c = Mix(c, {1, 1, 1, 1}, 0.75f * std::exp(-t * t / 0.06f));
            }
            c = Scaled(c, pose.brightness);
            c.a = 1;
            frame.Blend(x, y, c, cover);
        }
    }
}

// The poses of one state, one per frame.
std::vector<std::vector<Pose>> StatePoses() {
    // Row 0 is the resting ball with one frame. Rows 1–5 are the over, hover, wave, wobble and
    // grow states, with kFrames frames each.
    std::vector<std::vector<Pose>> rows(6);
    rows[0].push_back(Pose{});
    for (int i = 0; i < kFrames; ++i) {
        float wave = std::sin(2 * kPi * i / kFrames);
        // wave covers one full sine period without repeating frame 0, so looping rows run
        // smoothly. t runs from 0 to 1 including both ends.
        float t = static_cast<float>(i) / (kFrames - 1);
        Pose over;
        over.brightness = 1.18f + 0.06f * wave;
        over.halo = 0.55f + 0.3f * wave;
        rows[1].push_back(over);
        Pose hover;
        hover.brightness = 1.28f;
        hover.scale_x = hover.scale_y = 1.04f + 0.03f * wave;
        hover.halo = 0.85f;
        rows[2].push_back(hover);
        Pose wave_pose;
        // The shine band sweeps from -1.6 to 1.6 across the ball over the row's frames.
        wave_pose.shine = -1.6f + 3.2f * t;
        wave_pose.brightness = 1 + 0.15f * std::sin(kPi * t);
        rows[3].push_back(wave_pose);
        Pose wobble;
        wobble.scale_x = 1 + 0.09f * wave;
        wobble.scale_y = 1 - 0.09f * wave;
        wobble.lift = 1.5f * std::fabs(wave);
        wobble.mark_turn = 2 * kPi * i / kFrames;
        rows[4].push_back(wobble);
        Pose grow;
        float eased = 1 - std::pow(1 - t, 3.0f);
        // The scale rises from 0.15 on an ease-out curve, overshoots, and settles. At t = 0.8 it
        // is about 1.09, and at t = 1 it is 0.15 + 0.95 − 0.1 = 1.0.
        grow.scale_x = grow.scale_y = 0.15f + 0.95f * eased - 0.1f * std::max(0.0f, t - 0.8f) * 5;
        grow.halo = 0.9f * (1 - t);
        grow.brightness = 1.4f - 0.4f * t;
        rows[5].push_back(grow);
    }
    return rows;
}

bool WriteSheet(const std::string& path, const Look& look) {
    // The poses are the same for every sheet, so they are built only once.
    static const std::vector<std::vector<Pose>> rows = StatePoses();
    // The sheet is kFrames cells wide and one cell tall per row. The resting row fills only its
    // first cell.
    Canvas sheet(kBallCell * kFrames, kBallCell * static_cast<int>(rows.size()));
    for (size_t row = 0; row < rows.size(); ++row) {
        for (size_t i = 0; i < rows[row].size(); ++i) {
            DrawBall(sheet, static_cast<float>(i * kBallCell), static_cast<float>(row * kBallCell), look,
                     rows[row][i]);
        }
    }
    return sheet.SavePng(path);
}

const Rgba kWhiteMark = {1, 1, 1, 0.95f};
const Rgba kDarkEdge = {0.05f, 0.05f, 0.1f, 0.55f};
const Rgba kGold = {1.0f, 0.82f, 0.3f, 1};
const Rgba kGraphite = {0.26f, 0.29f, 0.36f, 1};

// Every look built here gets the same dark outline around its mark.
Look Special(const Rgba& base, Shape mark, const Rgba& fill) {
    Look look;
    look.base = base;
    look.mark = std::move(mark);
    look.mark_fill = fill;
    look.mark_edge = kDarkEdge;
    return look;
}

Shape ScaledShape(Shape shape, float k) {
    // Evaluating at p/k and scaling the distance back by k resizes the shape by k while keeping
    // distances in ball units; 0.85 draws the mark at 85% size.
    return [shape, k](Vec2 p) { return shape({p.x / k, p.y / k}) * k; };
}

}  // namespace

bool WriteBallSheets(const std::string& out) {
    const std::string dir = out + "/gfx/balls/";
    bool ok = true;
    // Colours 1–8 use kBallColours[0..7]. Each colour gets a plain ball and a remover with a
    // rainbow rim and a smaller mark.
    for (int colour = 1; colour <= 8; ++colour) {
        Look plain = Special(kBallColours[colour - 1], ColourMark(colour), kWhiteMark);
        ok &= WriteSheet(dir + "ball" + std::to_string(colour) + ".png", plain);
        Look remover = plain;
        remover.surface = Surface::kRainbowRim;
        remover.mark = ScaledShape(ColourMark(colour), 0.85f);
        ok &= WriteSheet(dir + "remove_color" + std::to_string(colour) + ".png", remover);
    }
    Look rainbow = Special({1, 1, 1, 1}, ScaledShape(ColourMark(3), 0.9f), kWhiteMark);
    rainbow.surface = Surface::kRainbow;
    ok &= WriteSheet(dir + "remove_color.png", rainbow);

    const Rgba light_blue = {0.72f, 0.94f, 1.0f, 1};
    ok &= WriteSheet(dir + "remove_row.png", Special(kGraphite, ArrowsAcross(), kGold));
    ok &= WriteSheet(dir + "remove_col.png", Special(kGraphite, ArrowsUpDown(), kGold));
    ok &= WriteSheet(dir + "remove_cross.png", Special(kGraphite, ArrowsCross(), kGold));
    ok &= WriteSheet(dir + "remove_diag_left.png", Special(kGraphite, ArrowsRising(), light_blue));
    ok &=
        WriteSheet(dir + "remove_diag_right.png", Special(kGraphite, ArrowsFalling(), light_blue));
    ok &= WriteSheet(dir + "remove_diag_cross.png",
                     Special(kGraphite, ArrowsDiagonalX(), light_blue));
    ok &= WriteSheet(dir + "remove_block.png",
                     Special({0.5f, 0.1f, 0.07f, 1}, BlockGrid(), {1.0f, 0.62f, 0.2f, 1}));

    Look clock = Special({0.08f, 0.38f, 0.33f, 1}, ClockFace(), {0.97f, 0.97f, 0.92f, 1});
    clock.detail = ClockHands();
    clock.detail_fill = {0.1f, 0.15f, 0.2f, 1};
    ok &= WriteSheet(dir + "addtime.png", clock);
    ok &= WriteSheet(dir + "replater.png",
                     Special({0.45f, 0.32f, 0.16f, 1}, StackedPlates(), {1.0f, 0.92f, 0.7f, 1}));
    ok &= WriteSheet(dir + "makebadballs.png",
                     Special({0.27f, 0.1f, 0.32f, 1}, Spores(), {0.62f, 1.0f, 0.3f, 1}));

    // The stone look is built field by field, without Special, so its crack mark gets no outline
    // colour.
    Look stone;
    stone.surface = Surface::kStone;
    stone.base = {0.52f, 0.5f, 0.47f, 1};
    stone.mark = Cracks();
    stone.mark_fill = {0.16f, 0.15f, 0.14f, 0.85f};
    ok &= WriteSheet(dir + "badball.png", stone);

    // The values and metals arrays pair up by index, and each value is written as the coin's mark
    // and in its file name.
    const int values[3] = {1, 5, 10};
    const Rgba metals[3] = {
        {0.8f, 0.5f, 0.26f, 1}, {0.78f, 0.8f, 0.86f, 1}, {1.0f, 0.78f, 0.2f, 1}};
    for (int i = 0; i < 3; ++i) {
        Look coin;
        coin.surface = Surface::kCoin;
        coin.base = metals[i];
        coin.mark = ScaledShape(Number(values[i]), 0.95f);
        coin.mark_fill = {0.3f, 0.18f, 0.05f, 0.9f};
        coin.mark_edge = {1, 1, 0.9f, 0.35f};
        ok &= WriteSheet(dir + "token" + std::to_string(values[i]) + ".png", coin);
    }
    // Using &= keeps drawing after a failed save, so every sheet is attempted before false is
    // returned.
    return ok;
}

}  // namespace art
