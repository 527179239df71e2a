#include "script/global_bodies.h"

#include "core/log.h"
#include "script/global_boundary.h"
#include "script/ruby_text.h"

// The log and script loading.
namespace script::globals {

// Only a String is written; any other value is ignored.
VALUE Log(const VALUE* arguments) {
    if (RB_TYPE_P(arguments[0], T_STRING)) {
        core::Log::Instance()->Write(RubyTextBytes(arguments[0]));
    }
    return Qnil;
}

VALUE Require(const VALUE*) {
    return NotAvailableYet("require");
}

}  // namespace script::globals
