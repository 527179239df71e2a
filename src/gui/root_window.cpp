#include "gui/root_window.h"

namespace gui {

RootWindow::RootWindow() : Container("", math::Rect(0.0f, 0.0f, 800.0f, 600.0f)) {}

void RootWindow::Update() {
    Container::Update();
    tree_replaced = false;
}

}  // namespace gui
