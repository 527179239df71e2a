#include <ruby.h>

#include <string>
#include <utility>

#include "core/log.h"
#include "core/ptr.h"
#include "core/value.h"
#include "gui/focus_holder.h"
#include "gui/root_window.h"
#include "gui/window.h"
#include "script/global_arguments.h"
#include "script/global_boundary.h"
#include "script/ruby_text.h"
#include "script/script_method.h"
#include "script/wrapped_class.h"

// The script classes Window and RootWindow: screen scripts reach windows by
// path, read and set their flags, properties and states, give them handlers
// and load gui files into them; RootWindow does the same from the root.
namespace gui {

namespace {

// What a Window object holds: its own handle on the window, which keeps a
// window that left the tree alive until the collector frees the object.
struct WindowCell {
    explicit WindowCell(core::ptr<Window> held) : window(std::move(held)) {}
    ~WindowCell() {
        if (window) {
            core::Log::Instance()->Printf("Window rb_free #%s", window->name.c_str());
        }
    }
    WindowCell(const WindowCell&) = delete;
    WindowCell& operator=(const WindowCell&) = delete;

    core::ptr<Window> window;
};

const script::WrappedClass<WindowCell> kWindowClass("Window");

// The class Window, once defined; a constant of the interpreter, never collected.
VALUE window_class = Qnil;

VALUE Wrap(const core::ptr<Window>& window) {
    if (!window) {
        return Qnil;
    }
    return kWindowClass.Wrap(window_class, new WindowCell(window));
}

// The window behind the receiver; an object that wraps none (one a script
// made itself) is the script's fault.
Window* Receiver(VALUE self) {
    const WindowCell* cell = kWindowClass.Get(self);
    if (cell == nullptr) {
        throw script::ScriptError(rb_eTypeError, std::string("wrong argument type ") +
                                                     rb_obj_classname(self) + " (expected Window)");
    }
    return cell->window.get();
}

VALUE Flag(const Window* window, bool Window::*flag) {
    if (window == nullptr) {
        return Qnil;
    }
    return window->*flag ? Qtrue : Qfalse;
}

// Only true sets a flag; every other value clears it.
VALUE SetFlag(Window* window, bool Window::*flag, VALUE value) {
    if (window != nullptr) {
        window->*flag = value == Qtrue;
    }
    return Qnil;
}

// The optional time of set_state; Qundef when the script gave none.
VALUE SetState(Window* window, VALUE state, VALUE time) {
    const std::string state_name = script::TextArgument(state);
    if (time == Qundef) {
        if (window != nullptr) {
            window->SetState(state_name);
        }
        return Qnil;
    }
    const uint32_t milliseconds = script::UnsignedArgument(time);
    if (window != nullptr) {
        window->SetState(state_name, milliseconds);
    }
    return Qnil;
}

namespace methods {

VALUE Id(const VALUE* arguments) {
    const Window* window = Receiver(arguments[0]);
    return window != nullptr ? script::NewRubyText(window->name) : Qnil;
}

VALUE IsVisible(const VALUE* arguments) {
    return Flag(Receiver(arguments[0]), &Window::visible);
}

VALUE IsEnabled(const VALUE* arguments) {
    return Flag(Receiver(arguments[0]), &Window::enabled);
}

VALUE SetVisible(const VALUE* arguments) {
    return SetFlag(Receiver(arguments[0]), &Window::visible, arguments[1]);
}

VALUE SetEnabled(const VALUE* arguments) {
    return SetFlag(Receiver(arguments[0]), &Window::enabled, arguments[1]);
}

VALUE GetChild(const VALUE* arguments) {
    const Window* window = Receiver(arguments[0]);
    const std::string path = script::TextArgument(arguments[1]);
    return window != nullptr ? Wrap(window->FindChild(path)) : Qnil;
}

VALUE LoadChilds(const VALUE* arguments) {
    Window* window = Receiver(arguments[0]);
    const std::string file_name = script::TextArgument(arguments[1]);
    if (window != nullptr) {
        window->LoadGui(file_name);
    }
    return Qnil;
}

VALUE Get(const VALUE* arguments) {
    const Window* window = Receiver(arguments[0]);
    const std::string property = script::TextArgument(arguments[1]);
    if (window == nullptr) {
        return Qnil;
    }
    const core::Value value = window->GetProperty(property);
    return script::NewRubyText(value.type == core::Value::UNSET ? "" : value.ToString());
}

VALUE Set(const VALUE* arguments) {
    Window* window = Receiver(arguments[0]);
    const std::string property = script::TextArgument(arguments[1]);
    const std::string text = script::TextArgument(arguments[2]);
    if (window != nullptr) {
        window->SetProperty(property, core::Value(text));
    }
    return Qnil;
}

VALUE WindowSetState(const VALUE* arguments) {
    return SetState(Receiver(arguments[0]), arguments[1], arguments[2]);
}

VALUE SetHandler(const VALUE* arguments) {
    Window* window = Receiver(arguments[0]);
    const std::string event = script::TextArgument(arguments[1]);
    const std::string code = script::TextArgument(arguments[2]);
    if (window != nullptr) {
        window->SetHandlerCode(event, code);
    }
    return Qnil;
}

VALUE RootGetChild(const VALUE* arguments) {
    const core::ptr<Window> found = RootWindow::Instance()->FindChild(script::TextArgument(arguments[1]));
    if (found) {
        core::Log::Instance()->Printf("rb_root_window_get_child  #%s", found->name.c_str());
    }
    return Wrap(found);
}

// Only a window that can hold the focus takes it.
VALUE RootSetFocus(const VALUE* arguments) {
    RootWindow* root = RootWindow::Instance();
    const core::ptr<Window> found = root->FindChild(script::TextArgument(arguments[1]));
    if (found && CanHoldFocus(*found)) {
        root->SetFocus(found.get());
    }
    return Qnil;
}

VALUE RootSetState(const VALUE* arguments) {
    return SetState(RootWindow::Instance(), arguments[1], arguments[2]);
}

}  // namespace methods

// A method taking one argument and an optional second, which its body sees
// as Qundef when it was left out.
template <script::GlobalBody Body>
VALUE OptionalSecondEntry(int count, VALUE* given, VALUE self) {
    rb_check_arity(count, 1, 2);
    const VALUE words[] = {self, given[0], count > 1 ? given[1] : Qundef};
    return script::RunGlobalBody(Body, words);
}

}  // namespace

void Window::InitRuby() {
    core::Log* log = core::Log::Instance();
    if (!ruby_native_thread_p()) {
        log->Write("Window::InitRuby: no script engine running, classes not defined");
        return;
    }
    log->Write("Window::InitRuby start");
    window_class = rb_define_class("Window", rb_cObject);
    // Objects come from get_child alone; new raises the script's TypeError.
    rb_undef_alloc_func(window_class);
    script::DefineMethod<0, methods::Id>(window_class, "id");
    script::DefineMethod<0, methods::IsVisible>(window_class, "visible?");
    script::DefineMethod<0, methods::IsEnabled>(window_class, "enabled?");
    script::DefineMethod<1, methods::SetVisible>(window_class, "visible=");
    script::DefineMethod<1, methods::SetEnabled>(window_class, "enabled=");
    script::DefineMethod<1, methods::GetChild>(window_class, "get_child");
    script::DefineMethod<1, methods::LoadChilds>(window_class, "load_childs");
    script::DefineMethod<1, methods::Get>(window_class, "get");
    script::DefineMethod<2, methods::Set>(window_class, "set");
    rb_define_method(window_class, "set_state", &OptionalSecondEntry<methods::WindowSetState>, -1);
    script::DefineMethod<2, methods::SetHandler>(window_class, "set_handler");
    log->Write("Window::InitRuby Window class creation ok");

    VALUE root_class = rb_define_class("RootWindow", window_class);
    script::DefineSingletonMethod<1, methods::RootGetChild>(root_class, "get_child");
    script::DefineSingletonMethod<1, methods::RootSetFocus>(root_class, "set_focus");
    rb_define_singleton_method(root_class, "set_state",
                               &OptionalSecondEntry<methods::RootSetState>, -1);
    log->Write("Window::InitRuby RootWindow class creation ok");
    log->Write("Window::InitRuby done");
}

}  // namespace gui
