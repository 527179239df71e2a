#include "script/global_boundary.h"

#include <algorithm>
#include <cstring>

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

// The interpreter's header turns snprintf into a macro of its own, so the
// message is copied by hand, cut to the buffer.
void CopyMessage(const char* text, Fault& fault) noexcept {
    const size_t length = std::min(std::strlen(text), sizeof fault.message - 1);
    std::memcpy(fault.message, text, length);
    fault.message[length] = '\0';
}

VALUE CallCatching(GlobalBody body, const VALUE* arguments, Fault& fault) noexcept {
    const watchdog::GameCall game_call;
    try {
        return body(arguments);
    } catch (const ScriptError& error) {
        fault.exception_class = error.ExceptionClass();
        CopyMessage(error.what(), fault);
    } catch (const std::exception& error) {
        fault.exception_class = rb_eRuntimeError;
        CopyMessage(error.what(), fault);
    } catch (...) {
        fault.exception_class = rb_eRuntimeError;
        CopyMessage("unknown C++ exception", fault);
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
    // A loop of game calls spends next to no time in its own Ruby code, where
    // the watchdog's signal lands, and a nested call that the watchdog cut
    // off ended inside this one: its caller is stopped here.
    watchdog::InterruptIfDue();
    return result;
}

VALUE NotAvailableYet(const char* name) {
    core::Log::Instance()->Printf("%s: not available yet", name);
    return Qnil;
}

}  // namespace script
