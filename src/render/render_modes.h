#pragma once

#include <cstdint>

namespace render {

// How a drawn pixel (source) combines with the pixel already in the target.
// Values outside the named ones are remembered by the device but leave the
// blend rule as it was.
enum class BlendMode : int32_t {
    None = 0,           // blending off: the source replaces the target
    Alpha = 1,          // ordinary transparency
    AlphaAdditive = 2,  // glow: the source weighted by its alpha is added
    KeepTarget = 3,     // the target stays unchanged (while a stencil mask is written)
    Replace = 4,        // the source replaces the target with blending on
    Multiply = 5,       // darkens the target by the source colour
    Additive = 6,       // adds the source
};

// Texture filtering for magnification and minification alike. Values outside
// the named ones are remembered but leave the filters as they were.
enum class FilterMode : int32_t {
    None = 0,
    Point = 1,  // nearest texel, the default of every frame
    Linear = 2,
    Anisotropic = 3,
};

}  // namespace render
