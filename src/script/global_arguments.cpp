/*
 * Each conversion checks the argument's type itself and throws ScriptError, so the interpreter's
 * own conversion never gets to raise inside a body.
 */
#include "script/global_arguments.h"

#include <cmath>

#include "script/global_boundary.h"
#include "script/ruby_text.h"

namespace script {

namespace {

std::string KindOf(VALUE value) {
    return rb_obj_classname(value);
}

}  // namespace

std::string TextArgument(VALUE value) {
    if (!RB_TYPE_P(value, T_STRING)) {
        throw ScriptError(rb_eTypeError,
                          "wrong argument type " + KindOf(value) + " (expected String)");
    }
    return RubyTextBytes(value);
}

float NumberArgument(VALUE value) {
    if (!RB_FLOAT_TYPE_P(value) && !RB_INTEGER_TYPE_P(value)) {
        throw ScriptError(rb_eTypeError, "no implicit conversion to float from " + KindOf(value));
    }
    return static_cast<float>(rb_num2dbl(value));
}

uint32_t UnsignedArgument(VALUE value) {
    if (!RB_FLOAT_TYPE_P(value) && !RB_INTEGER_TYPE_P(value)) {
        throw ScriptError(rb_eTypeError, "no implicit conversion to integer from " + KindOf(value));
    }
    const double number = std::trunc(rb_num2dbl(value));
    constexpr double kLowest = -2147483648.0;
    constexpr double kHighest = 4294967295.0;
    // Written negated so that NaN, which fails both comparisons, also throws RangeError. For
    // example, 4294967296.0 throws, and 4294967295.9 truncates to 4294967295.
    if (!(number >= kLowest && number <= kHighest)) {
        throw ScriptError(rb_eRangeError, "number out of range of unsigned int");
    }
    // A negative double cast straight to uint32_t is undefined, so it goes through int32_t: -1.7
    // truncates to -1 and wraps to 4294967295.
    if (number < 0.0) {
        return static_cast<uint32_t>(static_cast<int32_t>(number));
    }
    return static_cast<uint32_t>(number);
}

bool SwitchArgument(VALUE value) {
    // Only the exact Integer 0 is off; 0.0 is a Float and counts as on.
    return value != Qfalse && value != INT2FIX(0);
}

}  // namespace script
