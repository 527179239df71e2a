#pragma once

namespace gui {

// Registers every window type of the window framework and the widget
// library with the window factory; start-up calls it once, before the first
// screen is read.
void RegisterWindowTypes();

}  // namespace gui
