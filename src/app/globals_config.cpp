#include "app/global_bodies.h"

#include <string>

#include "config/config.h"
#include "core/value.h"
#include "script/global_arguments.h"
#include "script/ruby_text.h"

// Settings, answered from the selected player's options first.
namespace app::globals {

using script::TextArgument;

VALUE ConfigGet(const VALUE* arguments) {
    return script::NewRubyText(
        core::Config::Instance()->Get(TextArgument(arguments[0])).ToString());
}

// The settings refuse keys and values that would break the file's lines.
VALUE ConfigSet(const VALUE* arguments) {
    const std::string key = TextArgument(arguments[0]);
    const std::string value = TextArgument(arguments[1]);
    core::Config::Instance()->Set(key, core::Value(value));
    return Qnil;
}

}  // namespace app::globals
