#include "gui/script_globals.h"

#include <ruby.h>

#include "gui/root_window.h"
#include "script/global_arguments.h"
#include "script/global_functions.h"

namespace gui {

namespace {

// The window at the path below the root; a path that names none changes
// nothing.
template <typename Change>
VALUE ChangeWindow(VALUE path, Change change) {
    if (core::ptr<Window> window = RootWindow::Instance()->FindChild(script::TextArgument(path))) {
        change(*window);
    }
    return Qnil;
}

VALUE GuiLoad(const VALUE* arguments) {
    RootWindow::Instance()->LoadScreen(script::TextArgument(arguments[0]), true);
    return Qnil;
}

VALUE GuiLoadNc(const VALUE* arguments) {
    RootWindow::Instance()->LoadScreen(script::TextArgument(arguments[0]), false);
    return Qnil;
}

VALUE GuiClear(const VALUE*) {
    RootWindow::Instance()->Clear();
    return Qnil;
}

VALUE GuiPush(const VALUE*) {
    RootWindow::Instance()->PushScreens();
    return Qnil;
}

VALUE GuiPop(const VALUE*) {
    RootWindow::Instance()->PopScreens();
    return Qnil;
}

VALUE GuiPush2(const VALUE*) {
    RootWindow::Instance()->PushTree();
    return Qnil;
}

VALUE GuiPop2(const VALUE*) {
    RootWindow::Instance()->PopTree();
    return Qnil;
}

VALUE WindowShow(const VALUE* arguments) {
    return ChangeWindow(arguments[0], [](Window& window) { window.visible = true; });
}

VALUE WindowHide(const VALUE* arguments) {
    return ChangeWindow(arguments[0], [](Window& window) { window.visible = false; });
}

VALUE WindowEnable(const VALUE* arguments) {
    return ChangeWindow(arguments[0], [](Window& window) { window.enabled = true; });
}

VALUE WindowDisable(const VALUE* arguments) {
    return ChangeWindow(arguments[0], [](Window& window) { window.enabled = false; });
}

VALUE WindowSetHandlerCode(const VALUE* arguments) {
    const std::string event = script::TextArgument(arguments[1]);
    const std::string code = script::TextArgument(arguments[2]);
    return ChangeWindow(arguments[0],
                        [&](Window& window) { window.SetHandlerCode(event, code); });
}

}  // namespace

void RegisterGlobalFunctions() {
    script::SetGlobalBody("gui_load", &GuiLoad);
    script::SetGlobalBody("gui_load_nc", &GuiLoadNc);
    script::SetGlobalBody("gui_clear", &GuiClear);
    script::SetGlobalBody("gui_push", &GuiPush);
    script::SetGlobalBody("gui_pop", &GuiPop);
    script::SetGlobalBody("gui_push2", &GuiPush2);
    script::SetGlobalBody("gui_pop2", &GuiPop2);
    script::SetGlobalBody("window_show", &WindowShow);
    script::SetGlobalBody("window_hide", &WindowHide);
    script::SetGlobalBody("window_enable", &WindowEnable);
    script::SetGlobalBody("window_disable", &WindowDisable);
    script::SetGlobalBody("window_set_handler_code", &WindowSetHandlerCode);
}

}  // namespace gui
