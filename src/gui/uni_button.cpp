/*
 * A button that switches between child windows as its looks. Load builds the looks, with the
 * default one shown. Update compares the enabled flag and the click state against the ones last
 * shown, and changes the looks only when one of them differs.
 */
#include "gui/uni_button.h"

#include "gui/looks.h"
#include "gui/window_factory.h"

namespace gui {

namespace {

constexpr const char* kDisabled = "disabled";

}  // namespace

UniButton::UniButton(const std::string& window_name, const math::Rect& window_rect)
    : ClickableWindow(window_name, window_rect) {}

UniButton::UniButton(const TiXmlElement* element) : ClickableWindow(element) {
    Load(element);
}

void UniButton::Register() {
    WindowFactory::Instance()->Register("unibutton", &CreateFromElement<UniButton>);
}

void UniButton::Load(const TiXmlElement* element) {
    LoadChildren(element, false);
    last_state = Default;
    last_enabled = true;
    for (const char* look : {kDefaultLook, kActiveLook, kPressedLook, kDisabled}) {
        AddLook(*this, element, look, look == kDefaultLook);
    }
}

void UniButton::Update() {
    bool show_state = false;
    if (enabled != last_enabled) {
        last_enabled = enabled;
        if (!enabled) {
            ShowOnlyLook(*this, kDisabled, {kDisabled, kActiveLook, kPressedLook, kDefaultLook});
            // Returns before the children are updated, so they are skipped on the frame the button
            // becomes disabled.
            return;
        }
        SetLookShown(*this, kDisabled, false);
        // Forces the state look back on, because last_state may still equal state after a disabled
        // spell and the next test would otherwise see no change.
        show_state = true;
    }
    if (enabled && (state != last_state || show_state)) {
        ShowOnlyLook(*this, LookOfState(state),
                     {kDefaultLook, kActiveLook, kPressedLook, kDisabled});
        last_state = state;
    }
    children.UpdateAll();
}

}  // namespace gui
