/*
 * Tells whether a window's dynamic type also derives from FocusHolder, using dynamic_cast.
 */
#include "gui/focus_holder.h"

#include "gui/window.h"

namespace gui {

bool CanHoldFocus(const Window& window) {
    return dynamic_cast<const FocusHolder*>(&window) != nullptr;
}

}  // namespace gui
