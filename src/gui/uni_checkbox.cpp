/*
 * A check box whose click-state look and checkmark are child windows, switched by Update. The two
 * are tracked apart: the state look is one of three, and the checkmark is shown or hidden on top
 * of it whenever `checked` differs from what was last shown.
 */
#include "gui/uni_checkbox.h"

#include "gui/looks.h"
#include "gui/window_factory.h"

namespace gui {

namespace {

constexpr const char* kCheckmark = "checkmark";

}  // namespace

UniCheckbox::UniCheckbox(const std::string& window_name, const math::Rect& window_rect)
    : CheckableWindow(window_name, window_rect) {}

UniCheckbox::UniCheckbox(const TiXmlElement* element) : CheckableWindow(element) {
    Load(element);
}

void UniCheckbox::Register() {
    WindowFactory::Instance()->Register("unicheckbox", &CreateFromElement<UniCheckbox>);
}

void UniCheckbox::Load(const TiXmlElement* element) {
    shown_state = Default;
    shown_checked = false;
    for (const char* look : {kDefaultLook, kActiveLook, kPressedLook, kCheckmark}) {
        AddLook(*this, element, look, look == kDefaultLook);
    }
}

void UniCheckbox::Update() {
    if (state != shown_state) {
        // The checkmark is left out of this list, so a change of click state never hides it.
        ShowOnlyLook(*this, LookOfState(state), {kDefaultLook, kActiveLook, kPressedLook});
        shown_state = state;
    }
    if (checked != shown_checked) {
        SetLookShown(*this, kCheckmark, checked);
        shown_checked = checked;
    }
}

}  // namespace gui
