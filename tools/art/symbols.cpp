/*
 * Builds each symbol as a closure over signed distances, with the origin at the ball's centre: min
 * joins parts, max with a negated distance cuts one part out of another, and the absolute distance
 * minus a width turns an outline into a stroke. ArrowDist and DigitDist are the shared pieces: the
 * arrow marks rotate one double arrow, and Number places DigitDist outlines side by side.
 */
#include "art/symbols.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace art {

namespace {


// A double-headed arrow along the x axis, turned by `angle`.
float ArrowDist(Vec2 p, float angle) {
    // Turning the point by -angle lets the arrow be drawn along the x axis alone.
    Vec2 q = Rotated(p, -angle);
    float shaft = SegmentDist(q, {-0.42f, 0}, {0.42f, 0}, 0.1f);
    // The shaft's round end reaches 0.52, so it runs into the heads, whose bases sit at 0.38.
    float right = PolygonDist(q, {{0.78f, 0}, {0.38f, -0.3f}, {0.38f, 0.3f}});
    float left = PolygonDist(q, {{-0.78f, 0}, {-0.38f, 0.3f}, {-0.38f, -0.3f}});
    return std::min({shaft, right, left});
}

// Stroke outlines of the digits the tokens need, in a 0.6 x 1 box.
float DigitDist(Vec2 p, char digit) {
    const float w = 0.1f;
    switch (digit) {
        case '0':
            // A rounded box whose corner equals its half width, stroked 2w wide, gives an oval
            // zero.
            return std::fabs(BoxDist(p, {0, 0}, {0.2f, 0.4f}, 0.2f)) - w;
        case '1':
            return std::min(SegmentDist(p, {0.02f, -0.4f}, {0.02f, 0.4f}, w),
                            SegmentDist(p, {0.02f, -0.4f}, {-0.16f, -0.24f}, w));
        case '5': {
            float top = SegmentDist(p, {-0.18f, -0.4f}, {0.2f, -0.4f}, w);
            float stem = SegmentDist(p, {-0.18f, -0.4f}, {-0.18f, -0.04f}, w);
            float bowl = std::fabs(CircleDist(p, {0, 0.16f}, 0.22f)) - w;
            // The bowl opens on its upper left, where the stem comes down.
            float opening = std::min(-0.04f - p.x, 0.16f - p.y);
            // opening is negative everywhere except the upper-left corner, so max keeps the bowl
            // only outside that corner.
            return std::min({top, stem, std::max(bowl, opening)});
        }
        default:
            // Any other character, such as a '-' or a digit not drawn here, leaves a blank at its
            // place.
            return 1.0f;
    }
}

}  // namespace

// Colours 1 to 7 have their own cases; 8 and any other value get the clover.
Shape ColourMark(int colour) {
    switch (colour) {
        case 1:  // heart
            return [](Vec2 p) {
                return std::min({CircleDist(p, {-0.22f, -0.14f}, 0.26f),
                                 CircleDist(p, {0.22f, -0.14f}, 0.26f),
                                 PolygonDist(p, {{-0.46f, -0.02f}, {0.46f, -0.02f}, {0, 0.52f}})});
            };
        case 2:
            return [](Vec2 p) { return BoxDist(p, {0, 0}, {0.36f, 0.36f}, 0.06f); };
        case 3: {
            auto star = StarPoints(5, 0.6f, 0.26f, 0);
            // Sampling at p.y + 0.04 draws the star 0.04 units further toward negative y.
            return [star](Vec2 p) { return PolygonDist({p.x, p.y + 0.04f}, star); };
        }
        case 4:
            return [](Vec2 p) { return PolygonDist(p, {{0, -0.5f}, {0.5f, 0.4f}, {-0.5f, 0.4f}}); };
        case 5:
            // A ring from radius 0.2 to 0.44.
            return [](Vec2 p) { return std::fabs(CircleDist(p, {0, 0}, 0.32f)) - 0.12f; };
        case 6:
            return [](Vec2 p) {
                return PolygonDist(p, {{0, -0.56f}, {0.42f, 0}, {0, 0.56f}, {-0.42f, 0}});
            };
        case 7:
            return [](Vec2 p) {
                // The bite of a second, offset circle is cut from the disc.
                return std::max(CircleDist(p, {0, 0}, 0.46f),
                                -CircleDist(p, {0.24f, -0.14f}, 0.38f));
            };
        default:  // clover
            return [](Vec2 p) {
                float d = CircleDist(p, {0, 0}, 0.12f);
                // Three lobes 120 degrees apart, the first straight up, around a small middle
                // disc.
                for (int i = 0; i < 3; ++i) {
                    float a = i * 2 * kPi / 3;
                    d = std::min(d,
                                 CircleDist(p, {0.25f * std::sin(a), -0.25f * std::cos(a)}, 0.21f));
                }
                return d;
            };
    }
}

Shape ArrowsAcross() {
    return [](Vec2 p) { return ArrowDist(p, 0); };
}
Shape ArrowsUpDown() {
    return [](Vec2 p) { return ArrowDist(p, kPi / 2); };
}
Shape ArrowsCross() {
    return [](Vec2 p) { return std::min(ArrowDist(p, 0), ArrowDist(p, kPi / 2)); };
}
Shape ArrowsRising() {
    return [](Vec2 p) { return ArrowDist(p, -kPi / 4); };
}
Shape ArrowsFalling() {
    return [](Vec2 p) { return ArrowDist(p, kPi / 4); };
}
Shape ArrowsDiagonalX() {
    return [](Vec2 p) { return std::min(ArrowDist(p, kPi / 4), ArrowDist(p, -kPi / 4)); };
}

Shape BlockGrid() {
    return [](Vec2 p) {
        // 1.0 lies outside every part and serves as the starting distance.
        float d = 1.0f;
        for (int y = -1; y <= 1; ++y) {
            for (int x = -1; x <= 1; ++x) {
                d = std::min(d, BoxDist(p, {x * 0.34f, y * 0.34f}, {0.13f, 0.13f}, 0.03f));
            }
        }
        return d;
    };
}

Shape ClockFace() {
    return [](Vec2 p) { return CircleDist(p, {0, 0}, 0.58f); };
}

Shape ClockHands() {
    return [](Vec2 p) {
        float hands = std::min(SegmentDist(p, {0, 0}, {0, -0.4f}, 0.07f),
                               SegmentDist(p, {0, 0}, {0.28f, 0.1f}, 0.07f));
        float ticks = 1.0f;
        // Rotating the point by quarter turns repeats one tick at four places.
        for (int i = 0; i < 4; ++i) {
            Vec2 q = Rotated(p, i * kPi / 2);
            ticks = std::min(ticks, SegmentDist(q, {0, -0.5f}, {0, -0.42f}, 0.05f));
        }
        return std::min(hands, ticks);
    };
}

Shape StackedPlates() {
    return [](Vec2 p) {
        float plates = std::min({BoxDist(p, {0, 0.38f}, {0.5f, 0.09f}, 0.05f),
                                 BoxDist(p, {0, 0.14f}, {0.4f, 0.09f}, 0.05f),
                                 BoxDist(p, {0, -0.1f}, {0.3f, 0.09f}, 0.05f)});
        // A triangle pointing up, above the narrowest plate.
        float arrow = PolygonDist(p, {{0, -0.62f}, {0.24f, -0.3f}, {-0.24f, -0.3f}});
        return std::min(plates, arrow);
    };
}

Shape Spores() {
    return [](Vec2 p) {
        float d = CircleDist(p, {0, 0}, 0.2f);
        // Six spokes 60 degrees apart, each ending just short of its dot.
        for (int i = 0; i < 6; ++i) {
            float a = i * kPi / 3;
            d = std::min(d, CircleDist(p, {0.44f * std::sin(a), -0.44f * std::cos(a)}, 0.1f));
            d = std::min(
                d, SegmentDist(p, {0, 0}, {0.34f * std::sin(a), -0.34f * std::cos(a)}, 0.035f));
        }
        return d;
    };
}

Shape Cracks() {
    return [](Vec2 p) {
        return std::min({SegmentDist(p, {-0.5f, -0.45f}, {-0.1f, -0.05f}, 0.06f),
                         SegmentDist(p, {-0.1f, -0.05f}, {0.05f, 0.45f}, 0.05f),
                         SegmentDist(p, {-0.1f, -0.05f}, {0.45f, -0.15f}, 0.05f),
                         SegmentDist(p, {0.45f, -0.15f}, {0.6f, 0.1f}, 0.045f)});
    };
}

Shape Number(int value) {
    std::string text = std::to_string(value);
    return [text](Vec2 p) {
        const float advance = 0.56f;
        float start = -advance * (text.size() - 1) * 0.5f;
        float d = 1.0f;
        for (size_t i = 0; i < text.size(); ++i) {
            d = std::min(d, DigitDist({p.x - start - advance * i, p.y}, text[i]));
        }
        return d;
    };
}

}  // namespace art
