/*
 * Script-callable bodies for screens and windows, one for each name scripts use. Each takes the
 * argument array but reads none of it. Each returns the result of NotAvailableYet called with its
 * script name, so every call into this file ends the same way whatever its arguments.
 */
#include "script/global_bodies.h"

#include "script/global_boundary.h"

// Screens and windows: reach the root window and the window tree.
namespace script::globals {

VALUE GuiLoad(const VALUE*) {
    return NotAvailableYet("gui_load");
}

VALUE GuiLoadNc(const VALUE*) {
    return NotAvailableYet("gui_load_nc");
}

VALUE GuiClear(const VALUE*) {
    return NotAvailableYet("gui_clear");
}

VALUE GuiPush(const VALUE*) {
    return NotAvailableYet("gui_push");
}

VALUE GuiPop(const VALUE*) {
    return NotAvailableYet("gui_pop");
}

// The text handed on is the script-side spelling, gui_push2, not the C++ name.
VALUE GuiPush2(const VALUE*) {
    return NotAvailableYet("gui_push2");
}

VALUE GuiPop2(const VALUE*) {
    return NotAvailableYet("gui_pop2");
}

VALUE WindowEnable(const VALUE*) {
    return NotAvailableYet("window_enable");
}

VALUE WindowDisable(const VALUE*) {
    return NotAvailableYet("window_disable");
}

VALUE WindowShow(const VALUE*) {
    return NotAvailableYet("window_show");
}

VALUE WindowHide(const VALUE*) {
    return NotAvailableYet("window_hide");
}

VALUE WindowSetHandlerCode(const VALUE*) {
    return NotAvailableYet("window_set_handler_code");
}

VALUE StopMouseEffect(const VALUE*) {
    return NotAvailableYet("stop_mouse_effect");
}

}  // namespace script::globals
