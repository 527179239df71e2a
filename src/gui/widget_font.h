#pragma once

#include <string>

#include "core/ptr.h"

class TiXmlElement;

namespace render {
class IFont;
}

namespace gui {

class Window;

// The font of a widget's text: the one the element names in "font"; without
// the attribute, the window style's text font, else the font named by
// `fallback` (none when it is empty). A widget without a usable font shows
// no text, and the log says so once, naming the kind and the window; a font
// without its bitmap counts as unusable, since its glyphs would be invisible.
core::ptr<render::IFont> LoadWidgetFont(const Window& window, const TiXmlElement* element,
                                        const char* kind, const std::string& fallback);

}  // namespace gui
