/*
 * Turns a textured-rectangle draw into an unscaled texel copy, but only when every edge of both
 * rectangles is a whole number and the sizes match one to one. It then flips rows so the target is
 * counted from the bottom.
 */
#include "render/straight_copy.h"

#include <cmath>

namespace render {

namespace {

// The whole number a coordinate is exactly, if it is one.
std::optional<int> Whole(float value) {
    // The negated comparison also fails for NaN and infinities, and the 1e7 bound keeps the int
    // cast in range.
    if (!(std::abs(value) < 1e7f) || std::nearbyint(value) != value) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

}  // namespace

std::optional<StraightCopy> StraightCopyOf(const math::Rect& drawn, const math::Rect& texels,
                                           int target_height) {
    const auto left = Whole(drawn.left);
    const auto top = Whole(drawn.top);
    const auto right = Whole(drawn.right);
    const auto bottom = Whole(drawn.bottom);
    const auto u0 = Whole(texels.left);
    const auto v0 = Whole(texels.top);
    const auto u1 = Whole(texels.right);
    const auto v1 = Whole(texels.bottom);
    if (!left || !top || !right || !bottom || !u0 || !v0 || !u1 || !v1) {
        return std::nullopt;
    }
    // Mirrored or empty either side, or scaled: not a copy.
    if (*right <= *left || *bottom <= *top || *u1 - *u0 != *right - *left ||
        *v1 - *v0 != *bottom - *top) {
        return std::nullopt;
    }
    if (*u0 < 0 || *v0 < 0 || *top < 0 || *bottom > target_height) {
        return std::nullopt;
    }
    StraightCopy copy;
    copy.src_x0 = *u0;
    copy.src_y0 = *v0;
    copy.src_x1 = *u1;
    copy.src_y1 = *v1;
    copy.dst_x0 = *left;
    // Rows flip against the target height: with target_height 600, drawn rows 10 to 50 become 590
    // down to 550.
    copy.dst_y0 = target_height - *top;
    copy.dst_x1 = *right;
    copy.dst_y1 = target_height - *bottom;
    return copy;
}

}  // namespace render
