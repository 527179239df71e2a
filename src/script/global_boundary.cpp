#include "script/global_boundary.h"

#include <cstdio>

#include "core/log.h"
#include "script/ruby_watchdog.h"

namespace script {

namespace {

// A fault caught at the boundary. Trivially destructible, so raising after it
// was filled skips no destructor.
struct Fault {
    VALUE exception_class = Qnil;
    char message[512] = {};
};

VALUE CallCatching(GlobalBody body, const VALUE* arguments, Fault& fault) noexcept {
    const watchdog::GameCall game_call;
    try {
        return body(arguments);
    } catch (const ScriptError& error) {
        fault.exception_class = error.ExceptionClass();
        std::snprintf(fault.message, sizeof fault.message, "%s", error.what());
    } catch (const std::exception& error) {
        fault.exception_class = rb_eRuntimeError;
        std::snprintf(fault.message, sizeof fault.message, "%s", error.what());
    } catch (...) {
        fault.exception_class = rb_eRuntimeError;
        std::snprintf(fault.message, sizeof fault.message, "%s", "unknown C++ exception");
    }
    return Qnil;
}

}  // namespace

VALUE RunGlobalBody(GlobalBody body, const VALUE* arguments) {
    Fault fault;
    VALUE result = CallCatching(body, arguments, fault);
    if (!NIL_P(fault.exception_class)) {
        rb_raise(fault.exception_class, "%s", fault.message);
    }
    return result;
}

VALUE NotAvailableYet(const char* name) {
    core::Log::Instance()->Printf("%s: not available yet", name);
    return Qnil;
}

}  // namespace script
