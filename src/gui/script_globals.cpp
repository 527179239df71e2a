/*
 * Binds the script engine's global GUI functions to the root window: screen loads, clears, both
 * kinds of screen stack, and the show, hide, enable, disable and handler-code changes on windows
 * found by path. Each body reads its arguments as text, acts on the RootWindow singleton and
 * returns nil to the script.
 */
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
    // FindChild takes the path as text; an empty result skips the change, so a path naming no
    // window gives nil and has no effect.
    if (core::ptr<Window> window = RootWindow::Instance()->FindChild(script::TextArgument(path))) {
        change(*window);
    }
    return Qnil;
}

// gui_load clears the screens first, gui_load_nc lays the file over them.
template <bool kClear>
VALUE LoadScreen(const VALUE* arguments) {
    // LoadScreen's result, including a refusal for nesting too deep, is dropped; the script gets
    // nil either way.
    RootWindow::Instance()->LoadScreen(script::TextArgument(arguments[0]), kClear);
    return Qnil;
}

// The functions without arguments: one step of the root's screen handling.
template <void (RootWindow::*kStep)()>
VALUE ScreenStep(const VALUE*) {
    (RootWindow::Instance()->*kStep)();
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
    // Both strings are read before the lookup, so they are converted even when the path names no
    // window.
    const std::string event = script::TextArgument(arguments[1]);
    const std::string code = script::TextArgument(arguments[2]);
    return ChangeWindow(arguments[0],
                        [&](Window& window) { window.SetHandlerCode(event, code); });
}

}  // namespace

void RegisterGlobalFunctions() {
    script::SetGlobalBody("gui_load", &LoadScreen<true>);
    script::SetGlobalBody("gui_load_nc", &LoadScreen<false>);
    // gui_push and gui_pop save the list of screen file names and reload those files on pop;
    // gui_push2 and gui_pop2 save and restore the child tree itself.
    script::SetGlobalBody("gui_clear", &ScreenStep<&RootWindow::Clear>);
    script::SetGlobalBody("gui_push", &ScreenStep<&RootWindow::PushScreens>);
    script::SetGlobalBody("gui_pop", &ScreenStep<&RootWindow::PopScreens>);
    script::SetGlobalBody("gui_push2", &ScreenStep<&RootWindow::PushTree>);
    script::SetGlobalBody("gui_pop2", &ScreenStep<&RootWindow::PopTree>);
    script::SetGlobalBody("window_show", &WindowShow);
    script::SetGlobalBody("window_hide", &WindowHide);
    script::SetGlobalBody("window_enable", &WindowEnable);
    script::SetGlobalBody("window_disable", &WindowDisable);
    script::SetGlobalBody("window_set_handler_code", &WindowSetHandlerCode);
}

}  // namespace gui
