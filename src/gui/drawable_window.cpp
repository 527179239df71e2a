/*
 * Builds the base window, keeps the renderer singleton and the implementation it reports at
 * construction time, then loads an optional colour from the XML element.
 */
#include "gui/drawable_window.h"

#include <tinyxml.h>

#include <cstdlib>

#include "render/render.h"

namespace gui {

DrawableWindow::DrawableWindow(const std::string& window_name, const math::Rect& window_rect)
    : Window(window_name, window_rect),
      render(render::Render::Instance()),
      device(render->GetImplementation()) {}

DrawableWindow::DrawableWindow(const TiXmlElement* element)
    : Window(element), render(render::Render::Instance()), device(render->GetImplementation()) {
    LoadColor(element);
}

void DrawableWindow::LoadColor(const TiXmlElement* element) {
    // A hex "color" wins outright; returning here means the per-channel attributes are ignored
    // when it is present.
    if (const char* hex = element->Attribute("color")) {
        color = math::Color(hex);
        return;
    }
    const std::pair<const char*, float*> channels[] = {
        {"color_r", &color.r}, {"color_g", &color.g}, {"color_b", &color.b}, {"color_a", &color.a}};
    for (const auto& [attribute, channel] : channels) {
        // std::atof yields 0 for text that does not begin with a number, so such a channel becomes
        // 0. Absent channels keep the default white.
        if (const char* text = element->Attribute(attribute)) {
            *channel = static_cast<float>(std::atof(text));
        }
    }
}

}  // namespace gui
