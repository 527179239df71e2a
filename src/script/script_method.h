#pragma once

#include <ruby.h>

#include <cstddef>
#include <utility>

#include "script/global_boundary.h"

namespace script {

// Methods of script classes, written like the bodies of global functions:
// arguments[0] is the receiver (the class itself for a singleton method), the
// method's own arguments follow. Faults are thrown and raised at the
// boundary, so a body may hold C++ objects freely.

namespace detail {

template <GlobalBody Body, size_t... Index>
VALUE MethodEntry(VALUE self, ArgumentWord<Index>... arguments) {
    const VALUE words[] = {self, arguments..., Qnil};
    return RunGlobalBody(Body, words);
}

template <GlobalBody Body, size_t... Index>
void DefineMethodWith(VALUE script_class, const char* name, bool singleton,
                      std::index_sequence<Index...>) {
    constexpr int kArity = sizeof...(Index);
    auto entry = &MethodEntry<Body, Index...>;
    if (singleton) {
        rb_define_singleton_method(script_class, name, entry, kArity);
    } else {
        rb_define_method(script_class, name, entry, kArity);
    }
}

}  // namespace detail

// An instance method taking exactly Arity arguments.
template <int Arity, GlobalBody Body>
void DefineMethod(VALUE script_class, const char* name) {
    detail::DefineMethodWith<Body>(script_class, name, false, std::make_index_sequence<Arity>());
}

// A class method taking exactly Arity arguments.
template <int Arity, GlobalBody Body>
void DefineSingletonMethod(VALUE script_class, const char* name) {
    detail::DefineMethodWith<Body>(script_class, name, true, std::make_index_sequence<Arity>());
}

}  // namespace script
