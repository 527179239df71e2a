#include "render/packed_color.h"

#include <cmath>

namespace render {

namespace {

// Scaled in double, where a float times 255 is exact, so a channel just
// under a step never rounds up onto it.
uint32_t PackChannel(float value) {
    const double scaled = static_cast<double>(value) * 255.0;
    if (std::fabs(scaled) < 2147483648.0) {  // false for NaN too
        return static_cast<uint32_t>(static_cast<int32_t>(scaled)) & 0xffu;
    }
    // Too large for an int: the low byte of the truncated value by remainder,
    // which is exact for whole doubles. NaN and infinities have no byte.
    if (!std::isfinite(scaled)) {
        return 0;
    }
    return static_cast<uint32_t>(static_cast<int32_t>(std::fmod(std::trunc(scaled), 256.0))) &
           0xffu;
}

}  // namespace

uint32_t PackColor(const math::Color& colour) {
    return PackChannel(colour.a) << 24 | PackChannel(colour.r) << 16 | PackChannel(colour.g) << 8 |
           PackChannel(colour.b);
}

}  // namespace render
