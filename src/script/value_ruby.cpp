#include "script/value_ruby.h"

#include <limits>

#include "script/ruby_text.h"

namespace script {

ValueRuby::ValueRuby(VALUE value) : value_(value) {
    Hold();
}

ValueRuby::ValueRuby(int32_t number) : value_(INT2NUM(number)) {
    Hold();
}

ValueRuby::ValueRuby(float number) : value_(rb_float_new(number)) {
    Hold();
}

ValueRuby::ValueRuby(const std::string& text) : value_(text.empty() ? Qnil : NewRubyText(text)) {
    Hold();
}

// Immediate values (nil, booleans, small integers, most floats) are no objects
// and need no root.
void ValueRuby::Hold() {
    if (!RB_SPECIAL_CONST_P(value_)) {
        rb_gc_register_address(&value_);
    }
}

ValueRuby::~ValueRuby() {
    if (!RB_SPECIAL_CONST_P(value_)) {
        rb_gc_unregister_address(&value_);
    }
}

std::string ValueRuby::ToString() const {
    return RB_TYPE_P(value_, T_STRING) ? RubyTextBytes(value_) : std::string();
}

int32_t ValueRuby::ToInt() const {
    if (!RB_FIXNUM_P(value_)) {
        return 0;
    }
    long number = FIX2LONG(value_);
    if (number < std::numeric_limits<int32_t>::min() ||
        number > std::numeric_limits<int32_t>::max()) {
        return 0;
    }
    return static_cast<int32_t>(number);
}

float ValueRuby::ToFloat() const {
    // rb_num2dbl raises for anything but numbers, so only numbers reach it.
    if (RB_FLOAT_TYPE_P(value_) || RB_INTEGER_TYPE_P(value_)) {
        return static_cast<float>(rb_num2dbl(value_));
    }
    return 0.0f;
}

bool ValueRuby::ToBool() const {
    return value_ != Qfalse && value_ != INT2FIX(0);
}

}  // namespace script
