/*
 * Describes the depth-stencil formats: their bit counts, the order in which they are tried, and
 * the line logged for each. ChooseDepthStencil asks a caller's predicate about each format in
 * turn, from most to least preferred.
 */
#include "render/depth_stencil.h"

namespace render {

DepthStencilBits BitsOf(DepthStencil format) {
    switch (format) {
        case DepthStencil::D24S8:
            return {24, 8};
        // D15S1 reports 16 depth bits, not 15.
        case DepthStencil::D15S1:
            // A 15-bit depth buffer is the 16-bit one with a bit given to the stencil.
            return {16, 1};
        case DepthStencil::D24X4S4:
            return {24, 4};
        case DepthStencil::None:
            break;
    }
    // None, and any value the switch does not name, has no bits, so HasStencil is false for it.
    return {0, 0};
}

bool HasStencil(DepthStencil format) {
    return BitsOf(format).stencil > 0;
}

std::optional<DepthStencil> ChooseDepthStencil(const std::function<bool(DepthStencil)>& take) {
    // None comes last, so a caller that accepts it runs without depth; nullopt means that every
    // format was refused.
    for (DepthStencil format :
         {DepthStencil::D24S8, DepthStencil::D15S1, DepthStencil::D24X4S4, DepthStencil::None}) {
        if (take(format)) {
            return format;
        }
    }
    return std::nullopt;
}

const char* DepthStencilLogLine(DepthStencil format) {
    switch (format) {
        case DepthStencil::D24S8:
            return "Info: Set ZB format to D3DFMT_D24S8";
        case DepthStencil::D15S1:
            return "Info: Set ZB format to D3DFMT_D15S1";
        case DepthStencil::D24X4S4:
            return "Info: Set ZB format to D3DFMT_D24X4S4";
        case DepthStencil::None:
            break;
    }
    // None, and any value not named above, logs that depth is disabled.
    return "Info: Disable ZB";
}

}  // namespace render
