/*
 * Builds a state from a "states" entry and blends two states edge by edge. Absent attributes give
 * an empty name and full opacity.
 */
#include "gui/window_state.h"

#include <tinyxml.h>

#include "core/text_convert.h"

namespace gui {

WindowState WindowState::FromElement(const TiXmlElement* element) {
    WindowState state("", math::Rect(element), 1.0f);
    if (const char* name = element->Attribute("name")) {
        state.name = name;
    }
    if (const char* alpha = element->Attribute("alpha")) {
        state.alpha = core::ParseFloat(alpha);
    }
    return state;
}

// There is no clamping: t of 0 gives from, 1 gives to, and values outside extrapolate. Example:
// alpha from 0 to 1 at t 0.25 is 0.25.
WindowState WindowState::Interpolate(const WindowState& from, const WindowState& to, float t) {
    auto between = [t](float a, float b) { return (b - a) * t + a; };
    return WindowState("",
                       math::Rect(between(from.rect.left, to.rect.left),
                                  between(from.rect.top, to.rect.top),
                                  between(from.rect.right, to.rect.right),
                                  between(from.rect.bottom, to.rect.bottom)),
                       between(from.alpha, to.alpha));
}

}  // namespace gui
