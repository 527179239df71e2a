#include "script/engine_ruby.h"

#include <ruby.h>

#include "core/log.h"
#include "script/global_functions.h"
#include "script/ruby_text.h"
#include "script/ruby_watchdog.h"
#include "script/value_ruby.h"

namespace script {

namespace {

// The object that top-level code runs on.
VALUE top_self = Qnil;

VALUE ErrorText(VALUE error) {
    return rb_obj_as_string(error);
}

// Logs the exception that ended a protected call and clears it. Describing it
// runs its to_s, which may raise in turn; that is caught as well.
void LogPendingError() {
    VALUE error = rb_errinfo();
    rb_set_errinfo(Qnil);
    int state = 0;
    VALUE text = rb_protect(&ErrorText, error, &state);
    if (state != 0) {
        rb_set_errinfo(Qnil);
        core::Log::Instance()->Printf("EngineRuby: %s", "exception whose message cannot be read");
        return;
    }
    core::Log::Instance()->Write("EngineRuby: " + RubyTextBytes(text));
}

// How a call into the interpreter is named when the watchdog ends the game
// over it: its kind and the first line of its text, cut short.
std::string CallName(const char* kind, const std::string& text) {
    constexpr size_t kShown = 120;
    const size_t line_end = text.find_first_of("\r\n");
    const std::string line = text.substr(0, line_end);
    const bool cut = line.size() > kShown || line_end != std::string::npos;
    return std::string(kind) + " \"" + line.substr(0, kShown) + (cut ? "...\"" : "\"");
}

// Runs body() under the interpreter's protection; nil after an error, which is
// logged. No C++ object with a destructor may live inside body, since an
// exception leaves it without unwinding.
template <typename Body>
VALUE Protected(const std::string& name, Body& body) {
    int state = 0;
    VALUE result = Qnil;
    {
        const watchdog::RubyRun run(name);
        result = rb_protect([](VALUE data) { return (*reinterpret_cast<Body*>(data))(); },
                            reinterpret_cast<VALUE>(&body), &state);
    }
    // Described once the run is over, so that a watchdog signal still on its
    // way cannot cut the description short.
    if (state != 0) {
        LogPendingError();
        return Qnil;
    }
    return result;
}

VALUE WordOf(const core::ptr<IValue>& value) {
    const ValueRuby* ruby_value = dynamic_cast<const ValueRuby*>(value.get());
    return ruby_value == nullptr ? Qnil : ruby_value->Get();
}

std::string GlobalName(const std::string& name) {
    return !name.empty() && name[0] == '$' ? name : "$" + name;
}

// ruby_setup boots only the core; the option pass that follows loads the core
// methods written in Ruby itself (Kernel#class, GC.start ...). Gems and
// RUBYOPT stay off: scripts come from the game's data alone. The empty "-e"
// program it compiles is never run.
bool StartInterpreter() {
    int error = ruby_setup();
    if (error != 0) {
        core::Log::Instance()->Printf("EngineRuby: interpreter failed to start (%d)", error);
        return false;
    }
    static char program[] = "quillmere";
    static char no_extras[] = "--disable=all";
    static char code_option[] = "-e";
    static char no_code[] = "";
    char* options[] = {program, no_extras, code_option, no_code};
    int status = 0;
    if (!ruby_executable_node(ruby_options(4, options), &status)) {
        core::Log::Instance()->Printf("EngineRuby: interpreter failed to start (%d)", status);
        return false;
    }
    return true;
}

core::ptr<IValue> Wrap(VALUE value) {
    return core::ptr<IValue>(new ValueRuby(value));
}

}  // namespace

EngineRuby* EngineRuby::Start() {
    static EngineRuby* started = nullptr;
    if (started != nullptr) {
        return started;
    }
    if (!StartInterpreter()) {
        return nullptr;
    }
    int state = 0;
    top_self = rb_eval_string_protect("self", &state);
    rb_gc_register_address(&top_self);
    DefineGlobalFunctions();
    watchdog::Start();
    static EngineRuby engine;
    started = &engine;
    return started;
}

core::ptr<IValue> EngineRuby::NewString(const std::string& text) {
    return core::ptr<IValue>(new ValueRuby(text));
}

core::ptr<IValue> EngineRuby::NewInt(int32_t number) {
    return core::ptr<IValue>(new ValueRuby(number));
}

core::ptr<IValue> EngineRuby::NewFloat(float number) {
    return core::ptr<IValue>(new ValueRuby(number));
}

void EngineRuby::SetGlobal(const std::string& name, const core::ptr<IValue>& value) {
    const std::string global = GlobalName(name);
    VALUE word = WordOf(value);
    // Some globals ($stdout, $0 ...) check what they are given and raise.
    auto set = [&] { return rb_gv_set(global.c_str(), word); };
    Protected(CallName("setting", global), set);
}

core::ptr<IValue> EngineRuby::GetGlobal(const std::string& name) {
    const std::string global = GlobalName(name);
    auto get = [&] { return rb_gv_get(global.c_str()); };
    return Wrap(Protected(CallName("reading", global), get));
}

core::ptr<IValue> EngineRuby::Eval(const std::string& code) {
    // Kernel#eval of a UTF-8 source rather than rb_eval_string, whose source
    // is binary: literals in the code then compare equal to the engine's texts.
    VALUE source = NewRubyText(code);
    auto eval = [&] { return rb_funcall(top_self, rb_intern("eval"), 1, source); };
    VALUE result = Protected(CallName("code", code), eval);
    RB_GC_GUARD(source);
    return Wrap(result);
}

core::ptr<IValue> EngineRuby::Call(const std::string& function, const core::ptr<IValue>& argument) {
    VALUE word = WordOf(argument);
    const char* name = function.c_str();
    // Top-level functions are private methods of every object; the receiver
    // is whatever $Kernel holds, nil unless a script assigns it.
    auto call = [&] {
        VALUE receiver = rb_gv_get("$Kernel");
        return rb_funcallv(receiver, rb_intern(name), 1, &word);
    };
    return Wrap(Protected(CallName("function", function), call));
}

void EngineRuby::RunGC() {
    core::Log::Instance()->Printf("EngineRuby: RunGC called");
    Eval("GC.start");
}

}  // namespace script
