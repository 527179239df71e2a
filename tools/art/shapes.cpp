/*
 * Signed-distance primitives for circles, rounded boxes, capsules and polygons, plus the filling
 * routines that turn any such distance into anti-aliased pixels. The fill routines map each pixel
 * centre into shape units, ask the shape for its distance, scale that distance back to pixels and
 * let Coverage decide how much of the shader's colour to blend. Plain-colour overloads wrap the
 * colour in a shader, and whole-canvas fills pass FillShapeIn a box the size of the canvas.
 */
#include "art/shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace art {

namespace {

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
Vec2 Sub(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}

}  // namespace

float CircleDist(Vec2 p, Vec2 centre, float radius) {
    return std::hypot(p.x - centre.x, p.y - centre.y) - radius;
}

// The box is shrunk by `corner` and the result widened by `corner` again, which rounds the
// corners. With half (1,1), no corner and p at (2,0): qx=1, qy=-1, so the distance is 1.
float BoxDist(Vec2 p, Vec2 centre, Vec2 half, float corner) {
    float qx = std::fabs(p.x - centre.x) - half.x + corner;
    float qy = std::fabs(p.y - centre.y) - half.y + corner;
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - corner;
}

float SegmentDist(Vec2 p, Vec2 a, Vec2 b, float half_width) {
    Vec2 pa = Sub(p, a);
    Vec2 ba = Sub(b, a);
    // h is where p projects onto the segment, clamped to its ends, which gives round caps; a and b
    // must differ, since this divides by the squared length.
    float h = std::clamp(Dot(pa, ba) / Dot(ba, ba), 0.0f, 1.0f);
    return std::hypot(pa.x - ba.x * h, pa.y - ba.y * h) - half_width;
}

// Exact distance to a simple polygon with the even-odd inside rule.
float PolygonDist(Vec2 p, const std::vector<Vec2>& v) {
    // Squared distances are kept until the end; the start value needs at least one point.
    float d = Dot(Sub(p, v[0]), Sub(p, v[0]));
    float s = 1.0f;
    // j trails i, so the first edge runs from the last point back to the first and the outline
    // closes.
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        Vec2 e = Sub(v[j], v[i]);
        Vec2 w = Sub(p, v[i]);
        float h = std::clamp(Dot(w, e) / Dot(e, e), 0.0f, 1.0f);
        Vec2 b = {w.x - e.x * h, w.y - e.y * h};
        d = std::min(d, Dot(b, b));
        bool c1 = p.y >= v[i].y;
        bool c2 = p.y < v[j].y;
        bool c3 = e.x * w.y > e.y * w.x;
        // The sign flips each time an edge crosses p's row on one side of p, so an odd count of
        // crossings leaves p inside (negative).
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) {
            s = -s;
        }
    }
    return s * std::sqrt(d);
}

// Gives 2 * tips points, alternating outer and inner radius, pi / tips apart; angle 0 points
// toward negative y.
std::vector<Vec2> StarPoints(int tips, float outer, float inner, float turn) {
    std::vector<Vec2> points;
    for (int i = 0; i < tips * 2; ++i) {
        float angle = turn + static_cast<float>(M_PI) * i / tips;
        float r = (i % 2 == 0) ? outer : inner;
        points.push_back({r * std::sin(angle), -r * std::cos(angle)});
    }
    return points;
}

Vec2 Rotated(Vec2 p, float radians) {
    float c = std::cos(radians);
    float s = std::sin(radians);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

float Coverage(float pixel_distance) {
    // Distance 0 gives half cover, -0.5 or less full cover, and 0.5 or more none.
    return std::clamp(0.5f - pixel_distance, 0.0f, 1.0f);
}

float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    // When edge0 > edge1 the curve runs downward instead.
    return t * t * (3 - 2 * t);
}

float Noise(int x, int y) {
    // The same (x, y) always hashes to the same value; the low 16 bits are scaled to 0..1.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

void FillShapeIn(Canvas& canvas, PixelBox box, float cx, float cy, float scale,
                 const Shape& shape, const Shader& shader) {
    for (int y = std::max(box.y0, 0); y < std::min(box.y1, canvas.Height()); ++y) {
        for (int x = std::max(box.x0, 0); x < std::min(box.x1, canvas.Width()); ++x) {
            // The pixel's centre, moved to the shape's origin and divided into shape units.
            Vec2 p = {(x + 0.5f - cx) / scale, (y + 0.5f - cy) / scale};
            float d = shape(p);
            // Multiplying by scale turns the distance back into pixels for Coverage.
            float cover = Coverage(d * scale);
            if (cover > 0.0f) {
                canvas.Blend(x, y, shader(p, d), cover);
            }
        }
    }
}

void FillShapeIn(Canvas& canvas, PixelBox box, float cx, float cy, float scale,
                 const Shape& shape, const Rgba& colour) {
    FillShapeIn(canvas, box, cx, cy, scale, shape, [&](Vec2, float) { return colour; });
}

void FillShape(Canvas& canvas, float cx, float cy, float scale, const Shape& shape,
               const Shader& shader) {
    FillShapeIn(canvas, {0, 0, canvas.Width(), canvas.Height()}, cx, cy, scale, shape, shader);
}

void FillShape(Canvas& canvas, float cx, float cy, float scale, const Shape& shape,
               const Rgba& colour) {
    FillShape(canvas, cx, cy, scale, shape, [&](Vec2, float) { return colour; });
}

void FillOutlined(Canvas& canvas, float cx, float cy, float scale, const Shape& shape,
                  const Rgba& fill, const Rgba& outline, float outline_px) {
    // Pixels into shape units: a 2-pixel outline at scale 4 grows the shape by 0.5.
    float grow = outline_px / scale;
    FillShape(
        canvas, cx, cy, scale, [&](Vec2 p) { return shape(p) - grow; }, outline);
    FillShape(canvas, cx, cy, scale, shape, fill);
}

}  // namespace art
