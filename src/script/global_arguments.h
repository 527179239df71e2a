#pragma once

#include <ruby.h>

#include <cstdint>
#include <string>

namespace script {

// Conversions of the arguments that global script functions take. A value of
// the wrong kind throws ScriptError (TypeError), which the calling script gets.

// The bytes of a String, zero bytes included.
std::string TextArgument(VALUE value);

// An Integer or a Float, narrowed to float.
float NumberArgument(VALUE value);

// An Integer or a Float as an unsigned 32-bit number, as the interpreter
// converts it: the fraction dropped, a negative value down to -2^31 wrapped
// around; a value outside throws ScriptError (RangeError).
uint32_t UnsignedArgument(VALUE value);

// Off for false and the Integer 0, on for everything else, nil included.
bool SwitchArgument(VALUE value);

}  // namespace script
