/*
 * Picks a widget's font from its element, its style or a fallback name. When none of these gives a
 * usable font, it writes one log line and returns an empty handle.
 */
#include "gui/widget_font.h"

#include <tinyxml.h>

#include "core/log.h"
#include "gui/button_style.h"
#include "gui/window.h"
#include "render/font_manager.h"
#include "render/ifont.h"

namespace gui {

namespace {

bool Usable(const core::ptr<render::IFont>& font) {
    // A font counts as usable only with its texture, since its glyphs come from that bitmap.
    return font && font->GetTexture() != nullptr;
}

}  // namespace

core::ptr<render::IFont> LoadWidgetFont(const Window& window, const TiXmlElement* element,
                                        const char* kind, const std::string& fallback) {
    const char* named = element->Attribute("font");
    // An explicit "font" attribute wins over the style, even when that named font then fails to
    // load.
    if (named == nullptr && window.style && Usable(window.style->text_font)) {
        return window.style->text_font;
    }
    const std::string name = named != nullptr ? named : fallback;
    if (name.empty()) {
        core::Log::Instance()->Printf("%s #%s: no font, its text is not shown", kind,
                                      window.name.c_str());
        return {};
    }
    core::ptr<render::IFont> font = render::FontManager::Instance()->Get(name);
    if (!Usable(font)) {
        core::Log::Instance()->Printf("%s #%s: font %s did not load, its text is not shown", kind,
                                      window.name.c_str(), name.c_str());
        return {};
    }
    return font;
}

}  // namespace gui
