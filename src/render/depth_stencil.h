#pragma once

#include <functional>
#include <optional>

namespace render {

// Depth-stencil buffers the device asks the display for, best first; the
// last is none at all, where drawing that needs the stencil goes unmasked.
enum class DepthStencil { D24S8, D15S1, D24X4S4, None };

struct DepthStencilBits {
    int depth;
    int stencil;
};

DepthStencilBits BitsOf(DepthStencil format);
bool HasStencil(DepthStencil format);

// The first format, best first, that `take` accepts (it makes the window
// with that format); empty when it accepts none, not even None.
std::optional<DepthStencil> ChooseDepthStencil(const std::function<bool(DepthStencil)>& take);

// "Info: Set ZB format to D3DFMT_D24S8" and the like; "Info: Disable ZB"
// for None.
const char* DepthStencilLogLine(DepthStencil format);

}  // namespace render
