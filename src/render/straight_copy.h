#pragma once

#include <optional>

#include "math/rect.h"

namespace render {

// A rectangle of texels copied unscaled onto the target, in the library's
// coordinates: rows counted from the bottom on the target, and from the
// texture's first uploaded row on the texture. The target's rows run from
// dst_y0 down to dst_y1, so the texture's first row lands on top.
struct StraightCopy {
    int src_x0 = 0;
    int src_y0 = 0;
    int src_x1 = 0;
    int src_y1 = 0;
    int dst_x0 = 0;
    int dst_y0 = 0;
    int dst_x1 = 0;
    int dst_y1 = 0;
};

// The copy that puts on every pixel of `drawn` (target pixels, rows from the
// top) the texel that a nearest-filtered textured rectangle over `texels`
// (texel coordinates of the bound texture, rows from its first) samples
// there. Only when that is one texel per pixel, the same way round, with
// every edge on a whole pixel and a whole texel, inside a target
// `target_height` rows high; otherwise nothing.
std::optional<StraightCopy> StraightCopyOf(const math::Rect& drawn, const math::Rect& texels,
                                           int target_height);

}  // namespace render
