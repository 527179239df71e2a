#include "render/packed_color.h"

#include <algorithm>

namespace render {

namespace {

// Written as a clamp without branches, so a buffer of colours packs fast.
uint32_t PackChannel(float value) {
    const float scaled = value * 255.0f;
    const float floor = scaled > 0.0f ? scaled : 0.0f;  // also catches NaN
    return static_cast<uint32_t>(std::min(floor, 255.0f));
}

}  // namespace

uint32_t PackColor(const math::Color& colour) {
    return PackChannel(colour.a) << 24 | PackChannel(colour.r) << 16 | PackChannel(colour.g) << 8 |
           PackChannel(colour.b);
}

}  // namespace render
