#include "render/packed_color.h"

namespace render {

namespace {

uint32_t PackChannel(float value) {
    const float scaled = value * 255.0f;
    if (!(scaled > 0.0f)) {  // also catches NaN
        return 0;
    }
    if (scaled >= 255.0f) {
        return 255;
    }
    return static_cast<uint32_t>(scaled);
}

}  // namespace

uint32_t PackColor(const math::Color& colour) {
    return PackChannel(colour.a) << 24 | PackChannel(colour.r) << 16 | PackChannel(colour.g) << 8 |
           PackChannel(colour.b);
}

}  // namespace render
