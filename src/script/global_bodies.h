#pragma once

#include <ruby.h>

// The bodies of the global script functions that need nothing above the
// script library. Each gets as many arguments as the function declares (see
// global_functions.cpp); the rest are registered by the application.
namespace script::globals {

// Script loading and the log (globals_script.cpp).
VALUE Log(const VALUE* arguments);
VALUE Require(const VALUE* arguments);

// Named functors (globals_functors.cpp).
VALUE CallFunctor(const VALUE* arguments);

// Shared values (globals_context.cpp).
VALUE ContextGet(const VALUE* arguments);
VALUE ContextSet(const VALUE* arguments);

}  // namespace script::globals
