#include "script/global_bodies.h"

#include <string>

#include "core/context.h"
#include "script/global_arguments.h"
#include "script/ruby_text.h"

// Shared values between scripts, game code and widgets; always stored as text.
namespace script::globals {

VALUE ContextGet(const VALUE* arguments) {
    return NewRubyText(core::Context::Instance()->Get(TextArgument(arguments[0])).ToString());
}

// Only a String value keeps its text; any other value stores "".
VALUE ContextSet(const VALUE* arguments) {
    const std::string key = TextArgument(arguments[0]);
    const std::string value = RB_TYPE_P(arguments[1], T_STRING) ? RubyTextBytes(arguments[1]) : "";
    core::Context::Instance()->Set(key, core::Value(value));
    return Qnil;
}

}  // namespace script::globals
