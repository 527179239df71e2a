#pragma once

#include <initializer_list>
#include <string>

#include "gui/clickable_window.h"

class TiXmlElement;

namespace gui {

// The looks of the buttons and check boxes made of windows: each look is a
// container of windows read from a child element, named after the element's
// tag whatever its "id", and shown or hidden as a whole.

// The looks of a click state, which both kinds have.
constexpr const char* kDefaultLook = "default";
constexpr const char* kActiveLook = "active";
constexpr const char* kPressedLook = "pressed";

// The first child element with the tag, read as a container and added to
// the owner; nothing without one.
void AddLook(Window& owner, const TiXmlElement* element, const char* tag, bool shown);
// Shows the look of that name and hides the others of the list; a look the
// owner lacks is passed over.
void ShowOnlyLook(Window& owner, const std::string& shown,
                  std::initializer_list<const char*> looks);
void SetLookShown(Window& owner, const std::string& look, bool shown);
// The look of a click state: "active", "pressed", or "default" for the rest.
const char* LookOfState(ClickableWindow::State state);

}  // namespace gui
