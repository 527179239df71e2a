#include "lumo_gui/register_window_types.h"

#include "gui/clickable_window.h"
#include "gui/container.h"

namespace gui {

// The order is fixed: each widget takes its place among these as it comes.
void RegisterWindowTypes() {
    Container::Register();
    ClickableWindow::Register();
}

}  // namespace gui
