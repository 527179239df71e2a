#pragma once

#include <ruby.h>

#include <string>

namespace script {

// The one border between the game's texts (Windows-1252 bytes, as fonts and
// the keyboard give them) and the interpreter's (UTF-8): every text that
// crosses it, code, values, arguments and results, goes through these two,
// so a name typed with an accent is a valid String and reads back as typed.

// A new UTF-8 String of the text.
VALUE NewRubyText(const std::string& text);

// The game's bytes of an interpreter String, zero bytes included. A String
// of another encoding than UTF-8 (binary data, say) gives its bytes as they
// are. The value must be a String.
std::string RubyTextBytes(VALUE string);

}  // namespace script
