#pragma once

#include <ruby.h>

#include <string>

namespace script {

// A new interpreter String of every byte of the text, tagged UTF-8 like the
// code the engine evaluates, so texts from both sides compare equal.
VALUE NewRubyText(const std::string& text);

// Every byte of an interpreter String, zero bytes included. The value must be a String.
std::string RubyTextBytes(VALUE string);

}  // namespace script
