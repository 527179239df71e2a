#pragma once

#include <ruby.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

namespace script {

// The C++ body of a global script function: the arguments in order, one per
// declared parameter; the result goes back to the script.
//
// Bodies never call an interpreter function that may raise while a C++ object
// with a destructor is alive: a raise would leave the body without unwinding.
// They report a fault by throwing instead; the boundary turns it into the
// interpreter's exception once every C++ frame of the body is gone.
using GlobalBody = VALUE (*)(const VALUE* arguments);

// A fault of the calling script (a wrong kind of argument), raised to it as
// the interpreter's exception of the given class (rb_eTypeError ...).
class ScriptError : public std::runtime_error {
public:
    ScriptError(VALUE exception_class, const std::string& message)
        : std::runtime_error(message), exception_class_(exception_class) {}
    VALUE ExceptionClass() const { return exception_class_; }

private:
    VALUE exception_class_;
};

// Runs a body; a C++ exception out of it is raised as the interpreter's
// exception after the body's frames have been unwound.
VALUE RunGlobalBody(GlobalBody body, const VALUE* arguments);

// What the bodies of functions whose subsystem is not in the game yet do:
// logs "<name>: not available yet" and gives nil.
VALUE NotAvailableYet(const char* name);

namespace detail {

template <size_t>
using ArgumentWord = VALUE;

template <GlobalBody Body, size_t... Index>
VALUE GlobalEntry(VALUE /*self*/, ArgumentWord<Index>... arguments) {
    const VALUE words[] = {arguments..., Qnil};
    return RunGlobalBody(Body, words);
}

template <GlobalBody Body, size_t... Index>
void DefineGlobalWith(const char* name, std::index_sequence<Index...>) {
    constexpr int kArity = sizeof...(Index);
    auto entry = &GlobalEntry<Body, Index...>;
    rb_define_global_function(name, entry, kArity);
}

}  // namespace detail

// Defines a global function taking exactly Arity arguments; the interpreter
// itself refuses a call with another count (ArgumentError).
template <int Arity, GlobalBody Body>
void DefineGlobal(const char* name) {
    detail::DefineGlobalWith<Body>(name, std::make_index_sequence<Arity>());
}

}  // namespace script
