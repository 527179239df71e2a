/*
 * Script-callable bodies for shared values, settings and localized messages; each ignores its
 * arguments and returns what NotAvailableYet gives for its script name.
 */
#include "script/global_bodies.h"

#include "script/global_boundary.h"

// Shared values, settings and localized messages.
namespace script::globals {

VALUE ContextGet(const VALUE*) {
    return NotAvailableYet("context_get");
}

VALUE ContextSet(const VALUE*) {
    return NotAvailableYet("context_set");
}

VALUE ConfigGet(const VALUE*) {
    return NotAvailableYet("config_get");
}

VALUE ConfigSet(const VALUE*) {
    return NotAvailableYet("config_set");
}

VALUE Localize(const VALUE*) {
    return NotAvailableYet("localize");
}

}  // namespace script::globals
