#pragma once

#include <string>

#include "math/rect.h"

class TiXmlElement;

namespace gui {

// A named geometry of a window: where it stands in its parent and how opaque
// it is drawn.
struct WindowState {
    WindowState() = default;
    WindowState(const std::string& state_name, const math::Rect& state_rect, float state_alpha)
        : name(state_name), rect(state_rect), alpha(state_alpha) {}

    // An entry of a "states" list: attributes "name", "alpha" and the rect
    // attributes.
    static WindowState FromElement(const TiXmlElement* element);
    // Every edge and the alpha at t between the two; the result is unnamed.
    static WindowState Interpolate(const WindowState& from, const WindowState& to, float t);

    std::string name;
    math::Rect rect;
    float alpha = 1.0f;
};

}  // namespace gui
