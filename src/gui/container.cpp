/*
 * Builds the container from code or from an element; drawing and updating pass on to the base
 * Window only while the flags allow.
 */
#include "gui/container.h"

#include <tinyxml.h>

#include "core/text_convert.h"
#include "gui/window_factory.h"

namespace gui {

Container::Container(const std::string& window_name, const math::Rect& window_rect)
    : Window(window_name, window_rect) {
    enabled = true;
    clip = true;
}

Container::Container(const TiXmlElement* element) : Window(element) {
    enabled = true;
    clip = true;
    // An explicit "clip" overrides the clipping default.
    if (const char* text = element->Attribute("clip")) {
        clip = core::ParseBool(text);
    }
    // Children load after the container's own attributes are set.
    LoadChildren(element, false);
}

void Container::Register() {
    WindowFactory::Instance()->Register("container", &CreateFromElement<Container>);
}

void Container::Draw() {
    if (visible) {
        Window::Draw();
    }
}

void Container::Update() {
    if (enabled) {
        Window::Update();
    }
}

}  // namespace gui
