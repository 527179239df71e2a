/*
 * Keeps a control's looks as child containers named by tag and switches them by name. Only AddLook
 * creates them; the other helpers change the visibility of children they find by name.
 */
#include "gui/looks.h"

#include <tinyxml.h>

#include "gui/container.h"

namespace gui {

void AddLook(Window& owner, const TiXmlElement* element, const char* tag, bool shown) {
    const TiXmlElement* look_element = element->FirstChildElement(tag);
    if (look_element == nullptr) {
        return;
    }
    core::ptr<Window> look(new Container(look_element));
    look->name = tag;
    look->visible = shown;
    owner.AddChild(look);
}

const char* LookOfState(ClickableWindow::State state) {
    switch (state) {
        case ClickableWindow::Active:
            return kActiveLook;
        case ClickableWindow::Pressed:
            return kPressedLook;
        default:
            return kDefaultLook;
    }
}

void SetLookShown(Window& owner, const std::string& look, bool shown) {
    if (const core::ptr<Window> found = owner.FindChild(look)) {
        found->visible = shown;
    }
}

void ShowOnlyLook(Window& owner, const std::string& shown,
                  std::initializer_list<const char*> looks) {
    for (const char* look : looks) {
        // Names are compared as strings, so a name that is not in the list hides every look in it.
        SetLookShown(owner, look, shown == look);
    }
}

}  // namespace gui
