#pragma once

#include <string>

#include "core/context.h"
#include "gui/clickable_window.h"

namespace gui {

// A clickable window that toggles a boolean on every completed click. The
// boolean lives in the shared store under "value_key", or in the window's
// own link without one. Check boxes derive from it and only draw.
class CheckableWindow : public ClickableWindow, public core::Context::Link {
public:
    CheckableWindow(const std::string& window_name, const math::Rect& window_rect);
    // The base vocabulary, the colour, the binding of "value_key", then
    // `checked` from the bound value.
    explicit CheckableWindow(const TiXmlElement* element);

    void ReadValue();
    // Toggles from the bound value, not from `checked`: a value changed
    // elsewhere decides the next click.
    void OnClick(const math::Vector2& point) override;
    virtual void OnChecked();
    virtual void OnUnchecked();

    // What the window shows; follows the clicks only.
    bool checked = false;
};

}  // namespace gui
