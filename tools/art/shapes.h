#pragma once

#include <cmath>
#include <functional>
#include <vector>

#include "art/canvas.h"

namespace art {

constexpr float kPi = static_cast<float>(M_PI);

struct Vec2 {
    float x = 0, y = 0;
};

// Signed distances: negative inside, positive outside, in the caller's units.
float CircleDist(Vec2 p, Vec2 centre, float radius);
float BoxDist(Vec2 p, Vec2 centre, Vec2 half, float corner = 0.0f);
float SegmentDist(Vec2 p, Vec2 a, Vec2 b, float half_width);
float PolygonDist(Vec2 p, const std::vector<Vec2>& points);
std::vector<Vec2> StarPoints(int tips, float outer, float inner, float turn);
Vec2 Rotated(Vec2 p, float radians);

// Fraction of a pixel covered, given the distance from its centre in pixels.
float Coverage(float pixel_distance);

// 0 below edge0, 1 above edge1, an S-curve between (edge0 may exceed edge1).
float Smooth(float edge0, float edge1, float x);
// A fixed pseudo-random value in 0..1 for each pixel, for grain.
float Noise(int x, int y);

using Shape = std::function<float(Vec2)>;                // distance in shape units
using Shader = std::function<Rgba(Vec2 p, float dist)>;  // colour at a point inside

// A block of pixels: x0 <= x < x1, y0 <= y < y1.
struct PixelBox {
    int x0, y0, x1, y1;
};

// Paints a shape whose unit is `scale` pixels and whose origin sits at
// (cx, cy) in the canvas, anti-aliased along its edge; FillShapeIn looks
// only at the pixels of `box`, which must hold the whole shape.
void FillShapeIn(Canvas& canvas, PixelBox box, float cx, float cy, float scale, const Shape& shape,
                 const Shader& shader);
void FillShapeIn(Canvas& canvas, PixelBox box, float cx, float cy, float scale, const Shape& shape,
                 const Rgba& colour);
void FillShape(Canvas& canvas, float cx, float cy, float scale, const Shape& shape,
               const Shader& shader);
void FillShape(Canvas& canvas, float cx, float cy, float scale, const Shape& shape,
               const Rgba& colour);
// The shape's outline band of the given width in pixels, then the shape.
void FillOutlined(Canvas& canvas, float cx, float cy, float scale, const Shape& shape,
                  const Rgba& fill, const Rgba& outline, float outline_px);

}  // namespace art
