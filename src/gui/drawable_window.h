#pragma once

#include <string>

#include "gui/window.h"
#include "math/color.h"

namespace render {
class IRender;
class Render;
}  // namespace render

namespace gui {

// A window that draws something of its own: it keeps the renderer at hand
// for its subclasses and carries a colour from XML.
class DrawableWindow : public Window {
public:
    DrawableWindow(const std::string& window_name, const math::Rect& window_rect);
    // The base vocabulary (its "on_init" included), then the colour.
    explicit DrawableWindow(const TiXmlElement* element);

    // "color" as six or eight hex digits; without it, each of "color_r",
    // "color_g", "color_b" and "color_a" that is present sets its channel.
    void LoadColor(const TiXmlElement* element);

    render::Render* render;
    // The device installed when the window was made; null before start-up
    // installs one.
    render::IRender* device;
    math::Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace gui
