/*
 * Draws the power-up button pictures. For each of the eight icons it writes a charged and an empty
 * face at two sizes; it also writes three rings laid over a ready button and the disabled and
 * unavailable slots. Icons are distance shapes given in pixels of the 56 px button, and FaceSize's
 * scale redraws the same shapes at 44 px for the shop under small/. WriteFaces stacks the disc, a
 * dark halo, the coloured icon and a highlight on its upper part. All results are combined with
 * &=, so one failed save makes the whole call return false.
 */
#include "art/powerup_art.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "art/bezel.h"
#include "art/orb.h"
#include "art/palette.h"
#include "art/shapes.h"
#include "art/symbols.h"

namespace art {

namespace {

using namespace palette;

constexpr int kSide = 56;
constexpr float kIconRadius = 24;

// A face's size: the play screen's buttons, or the shop's smaller rows; the
// icons are drawn in pixels of the play screen's button and scaled.
struct FaceSize {
    int side;
    float scale;
    constexpr float CentreX() const { return side * 0.5f; }
    // The centre sits scale pixels above the middle: (28, 27) on the 56 px button and (22, 21) on
    // the 44 px one, leaving room for the disc's drop shadow.
    constexpr float CentreY() const { return side * 0.5f - scale; }
    constexpr float Radius() const { return kIconRadius * scale; }
};
constexpr FaceSize kButtonFace = {kSide, 1};
constexpr int kShopSide = 44;
// The scale is 44 / 56 ≈ 0.786, so the icon radius of 24 becomes about 18.9 px.
constexpr FaceSize kShopFace = {kShopSide, static_cast<float>(kShopSide) / kSide};

struct Icon {
    const char* name;
    Shape shape;     // pixels about the button's centre
    Shader colour;   // the charged face's colours
};

Shader Solid(const Rgba& colour) {
    return [colour](Vec2, float) { return colour; };
}

// A symbol of the board's specials, given in ball radii, at `size` pixels.
Shape Sized(const Shape& symbol, float size) {
    // The point is divided by size and the distance multiplied back, so a symbol 1 ball radius
    // across comes out with a radius of size pixels.
    return [symbol, size](Vec2 p) { return symbol({p.x / size, p.y / size}) * size; };
}

Shape Cycle() {
    return [](Vec2 p) {
        // Two arcs chasing each other round, each ending in a head.
        const float ring = std::fabs(CircleDist(p, {0, 0}, 11)) - 2.6f;
        const float angle = std::atan2(p.y, p.x);
        // remainder folds the angle into ±π/2, so gap is the angular distance to the nearer cut
        // line, at 0.35 or 0.35 + π rad. arcs keeps only angles more than 0.45 rad from them,
        // leaving two 0.9 rad gaps.
        const float gap = std::min(std::fabs(std::remainder(angle - 0.35f, kPi)), 10.0f);
        const float arcs = std::max(ring, 0.45f - gap);
        const std::vector<Vec2> head = {{0, -7}, {7, 0}, {0, 7}};
        // Each head is a triangle turned to the ring's tangent at angle a and shifted 2 px along
        // it. The heads sit 0.5 rad before each cut line.
        auto head_at = [&](float a) {
            const Vec2 at = {11 * std::cos(a), 11 * std::sin(a)};
            const Vec2 q = Rotated({p.x - at.x, p.y - at.y}, -(a + kPi / 2));
            return PolygonDist({q.x + 2, q.y}, head);
        };
        return std::min({arcs, head_at(0.35f - 0.5f), head_at(0.35f + kPi - 0.5f)});
    };
}

Shape Bolt() {
    return [](Vec2 p) {
        return PolygonDist(p, {{3, -15}, {-8, 2}, {-1, 2}, {-4, 15}, {8, -3}, {1, -3}});
    };
}

Shape Drop() {
    return [](Vec2 p) {
        const float bulb = CircleDist(p, {0, 4}, 10);
        const float tip = PolygonDist(p, {{0, -15}, {8.7f, 0}, {-8.7f, 0}});
        return std::min(bulb, tip);
    };
}

Shape Bomb() {
    return [](Vec2 p) {
        const float body = CircleDist(p, {-2, 3}, 11);
        const float cap = BoxDist(Rotated({p.x - 5, p.y + 8}, -0.6f), {0, 0}, {3.5f, 2.5f}, 1);
        const float fuse = SegmentDist(p, {7, -10}, {11, -15}, 1.3f);
        // static, so the spark's points are built once and shared by every call of this shape.
        static const std::vector<Vec2> spark = StarPoints(4, 5, 1.6f, 0.4f);
        return std::min({body, cap, fuse, PolygonDist({p.x - 12, p.y + 17}, spark)});
    };
}

std::vector<Icon> Icons() {
    const Rgba gold = {1.0f, 0.82f, 0.3f, 1};
    return {
        {"remove_row", Sized(ArrowsAcross(), 19), Solid(gold)},
        {"remove_col", Sized(ArrowsUpDown(), 19), Solid(gold)},
        {"remove_block", Sized(BlockGrid(), 22), Solid({1.0f, 0.62f, 0.2f, 1})},
        {"remove_color", [](Vec2 p) { return CircleDist(p, {0, 0}, 13); },
         [](Vec2 p, float) {
             // Hue follows the angle around the centre, one full turn per circle. The +1 keeps
             // atan2's negative half positive for Hue's fmod, and the centre fades toward white
             // inside 0.7 of the radius.
             const float r = std::hypot(p.x, p.y) / 13;
             return Mix(Hue(std::atan2(p.y, p.x) / (2 * kPi) + 1), {1, 1, 1, 1}, std::max(0.0f, 0.7f - r));
         }},
        {"recolor", Drop(),
         [](Vec2 p, float) { return Mix(Hex(0xf6a2e0), Hex(0x9b4ee0), std::clamp((p.y + 12) / 24, 0.0f, 1.0f)); }},
        {"reshuffle", Cycle(), Solid(Hex(0xa6d8ff))},
        {"remove_rb", Bolt(), Solid(Hex(0xb4e6ff))},
        {"rnd_bombs", Bomb(),
         [](Vec2 p, float) {
             // Within 5.5 px of (12, -17) is the yellow spark, and above y -9 right of x 6 is the
             // tan fuse; the rest of the bomb is dark.
             if (std::hypot(p.x - 12, p.y + 17) < 5.5f) {
                 return Hex(0xffe08a);
             }
             return p.y < -9 && p.x > 6 ? Hex(0xc8a070) : Hex(0x3a3f55);
         }},
    };
}

// The button's disc: lit slate when charged, sunken and dark when empty.
void PaintDisc(Canvas& canvas, bool charged, const FaceSize& size) {
    BoxLook disc;
    // A corner equal to half the box's side rounds the square into a full disc.
    disc.corner = size.Radius();
    disc.outline = kInk;
    disc.outline_px = 2 * size.scale;
    disc.rim_px = 2 * size.scale;
    disc.drop = {0.02f, 0.03f, 0.08f, 0.4f};
    disc.drop_dy = 2 * size.scale;
    if (charged) {
        disc.rim_top = kCream;
        disc.rim_bottom = kSlateLight;
        disc.body = {Hex(0x6a7bb0), kSlateLight, kSlate};
        disc.gloss = 0.3f;
    } else {
        disc.rim_top = kSlateDeep;
        disc.rim_bottom = Hex(0x3a4466);
        disc.body = {Hex(0x141827), kSlateDeep};
        disc.inner_shadow = 0.5f;
    }
    PaintBox(canvas, size.CentreX() - size.Radius(), size.CentreY() - size.Radius(),
             2 * size.Radius(), 2 * size.Radius(), disc);
}

// The charged face and the empty one, as `base` + "_front.png" and "_back.png".
bool WriteFaces(const std::string& base, const Icon& icon, const FaceSize& size) {
    const float cx = size.CentreX(), cy = size.CentreY(), scale = size.scale;
    Canvas front(size.side, size.side);
    PaintDisc(front, true, size);
    // A dark edge first, so light icons stand off the disc.
    const Shape& shape = icon.shape;
    // shape minus 1.6 grows the icon by 1.6 px, giving a dark outline under the coloured fill
    // drawn next.
    FillShape(front, cx, cy, scale, [&](Vec2 p) { return shape(p) - 1.6f; }, Hex(0x10131f, 0.9f));
    FillShape(front, cx, cy, scale, shape, icon.colour);
    // The icon is shrunk by 1.5 px and cut at y -2, so only its upper part, more than 2 px above
    // the centre, is washed 30% white.
    FillShape(front, cx, cy, scale,
              [&](Vec2 p) { return std::max(shape(p) + 1.5f, p.y + 2); },
              [](Vec2, float) { return Rgba{1, 1, 1, 0.3f}; });
    Canvas back(size.side, size.side);
    PaintDisc(back, false, size);
    // The empty face shows the icon only as a muted silhouette, with no outline or highlight.
    FillShape(back, cx, cy, scale, shape, Hex(0x5a6484, 0.8f));
    // && skips saving the back face when the front face fails to save.
    return front.SavePng(base + "_front.png") && back.SavePng(base + "_back.png");
}

// A ring round the disc: honey when ready, brighter and glowing under the
// pointer, deeper when pressed.
bool WriteRing(const std::string& path, const Rgba& colour, float glow, float width) {
    Canvas ring(kSide, kSide);
    const PixelBox all = {0, 0, kSide, kSide};
    // Only a positive glow draws a halo: its alpha is glow at radius 24 and falls to zero 4 px
    // either side, inside a disc of radius 28.
    if (glow > 0) {
        FillShapeIn(ring, all, kButtonFace.CentreX(), kButtonFace.CentreY(), 1,
                    [](Vec2 p) { return CircleDist(p, {0, 0}, kIconRadius + 4); },
                    [glow](Vec2 p, float) {
                        const float d = std::fabs(std::hypot(p.x, p.y) - kIconRadius);
                        return Hex(0xfff0c0, glow * std::max(0.0f, 1 - d / 4));
                    });
    }
    FillShapeIn(ring, all, kButtonFace.CentreX(), kButtonFace.CentreY(), 1,
                [width](Vec2 p) { return std::fabs(CircleDist(p, {0, 0}, kIconRadius - width * 0.5f + 0.5f)) - width * 0.5f; },
                [colour](Vec2 p, float) { return Mix(Mix(colour, kCream, 0.45f), colour, std::clamp(0.5f + p.y / 40, 0.0f, 1.0f)); });
    return ring.SavePng(path);
}

bool WriteSlots(const std::string& dir) {
    Canvas empty(kSide, kSide);
    PaintDisc(empty, false, kButtonFace);
    bool ok = empty.SavePng(dir + "powerup_disabled.png");
    Canvas locked(kSide, kSide);
    PaintDisc(locked, false, kButtonFace);
    FillOutlined(
        locked, kButtonFace.CentreX(), kButtonFace.CentreY(), 1,
        [](Vec2 p) {
            const float body = BoxDist(p, {0, 4}, {9, 7}, 2);
            // The same padlock form as the map's locked marker, drawn larger, with the shackle's
            // arch kept above y -1.
            const float shackle = std::max(std::fabs(CircleDist(p, {0, -3}, 6)) - 1.8f, p.y + 1);
            return std::min(body, shackle);
        },
        Hex(0x6c7594), Hex(0x10131f), 1.2f);
    ok &= locked.SavePng(dir + "powerup_unavailable.png");
    return ok;
}

}  // namespace

bool WritePowerupImages(const std::string& out) {
    const std::string dir = out + "/gfx/gui/powerups/";
    bool ok = true;
    // Each icon is written twice with the same shape: at button size, and scaled into small/ for
    // the shop.
    for (const Icon& icon : Icons()) {
        ok &= WriteFaces(dir + icon.name, icon, kButtonFace);
        ok &= WriteFaces(dir + "small/" + icon.name, icon, kShopFace);
    }
    // Ready, hover and pressed differ in colour, glow and thickness: 3, 3.5 and 4.5 px.
    ok &= WriteRing(dir + "powerup_ready.png", kHoney, 0, 3);
    ok &= WriteRing(dir + "powerup_hover.png", kHoneyLight, 0.8f, 3.5f);
    ok &= WriteRing(dir + "powerup_pressed.png", kHoneyDeep, 0, 4.5f);
    ok &= WriteSlots(dir);
    return ok;
}

}  // namespace art
