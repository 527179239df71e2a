#pragma once

#include <ruby.h>

#include <string>

namespace script {

// Conversions of the arguments that global script functions take. A value of
// the wrong kind throws ScriptError (TypeError), which the calling script gets.

// The bytes of a String, zero bytes included.
std::string TextArgument(VALUE value);

// An Integer or a Float, narrowed to float.
float NumberArgument(VALUE value);

// Off for false and the Integer 0, on for everything else, nil included.
bool SwitchArgument(VALUE value);

}  // namespace script
