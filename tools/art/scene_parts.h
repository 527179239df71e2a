#pragma once

#include <cstdint>
#include <vector>

#include "art/bezel.h"
#include "art/canvas.h"
#include "art/shapes.h"

namespace art {

// Pieces of painted scenery for pictures of any size. Every piece paints
// over what is there; positions are in pixels, y down.

// The sky: colours spread evenly from the top down to `horizon`, the last
// one below it.
void PaintSky(Canvas& canvas, const std::vector<Rgba>& stops, float horizon);

// A soft light: `colour` laid over with `strength` at the centre, fading
// to nothing at `radius`.
void PaintGlow(Canvas& canvas, float cx, float cy, float radius, const Rgba& colour,
               float strength);

// A range of hills: everything below a wavy ridge line, shaded from `top`
// at the ridge to `bottom` `depth` pixels under it.
struct Hills {
    float base = 0;       // mean height of the ridge, from the top
    float amplitude = 0;  // how far it rises and falls
    float phase = 0;
    float frequency = 1;  // 1: a few hills across 800 pixels
    Rgba top, bottom;
    float depth = 120;
};
float RidgeAt(const Hills& hills, float x);
void PaintHills(Canvas& canvas, const Hills& hills);

// Small stars with a few brighter four-pointed ones, thinning out towards
// `fade_bottom`.
void PaintStarField(Canvas& canvas, uint64_t seed, int count, const PixelBox& area,
                    float fade_bottom);
// A falling star streaking from `from` to `to`, bright at its head.
void PaintFallingStar(Canvas& canvas, Vec2 from, Vec2 to);

// A bird far off, wings spread in a flat V `span` pixels wide.
void PaintBird(Canvas& canvas, float x, float y, float span, const Rgba& colour);

// A puffy cloud about `width` wide, lit on top.
void PaintCloud(Canvas& canvas, float cx, float cy, float width, const Rgba& light,
                const Rgba& shade, uint64_t seed);

// A tree with a round crown of leaves lit from the upper left, standing on `foot`.
void PaintRoundTree(Canvas& canvas, float x, float foot, float height, const Rgba& leaves,
                    const Rgba& trunk, uint64_t seed);
// A fir of stacked tiers.
void PaintFir(Canvas& canvas, float x, float foot, float height, const Rgba& colour);

// A lantern: a glowing ball of `colour` in a halo.
void PaintLantern(Canvas& canvas, float x, float y, float radius, const Rgba& colour);

// A clump of reeds and cattails leaning a little, rooted on `foot`.
void PaintReeds(Canvas& canvas, float x, float foot, float height, int count, uint64_t seed,
                const Rgba& stem, const Rgba& head);

// A lily pad seen at a low angle (`squash` < 1 flattens it), notched, with a
// water lily on it when `bloom` is not transparent.
void PaintLilyPad(Canvas& canvas, float x, float y, float radius, float squash, float turn,
                  const Rgba& bloom);

// A small flower of five petals.
void PaintFlower(Canvas& canvas, float x, float y, float radius, const Rgba& petals,
                 const Rgba& heart);

// A wooden arch wound with leaves and roses, its posts `half` either side
// of `centre`, standing on `foot`.
void PaintRoseArch(Canvas& canvas, float centre, float foot, float half, float height, uint64_t seed);

// The look of a clipped hedge: a rounded box of leaves with a soft shadow.
BoxLook HedgeLook(float corner, float shadow, float drop);

// A band of mist, densest at `y`, `height` pixels thick.
void PaintMist(Canvas& canvas, float y, float height, const Rgba& colour);

}  // namespace art
