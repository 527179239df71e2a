/*
 * Converts between the game's Windows-1252 bytes and the interpreter's UTF-8 Strings, using core's
 * converter for each direction.
 */
#include "script/ruby_text.h"

#include <ruby/encoding.h>

#include "core/windows1252.h"

namespace script {

VALUE NewRubyText(const std::string& text) {
    const std::string utf8 = core::Windows1252ToUtf8(text);
    return rb_utf8_str_new(utf8.data(), static_cast<long>(utf8.size()));
}

std::string RubyTextBytes(VALUE string) {
    std::string bytes(RSTRING_PTR(string), static_cast<size_t>(RSTRING_LEN(string)));
    const int encoding = rb_enc_get_index(string);
    // US-ASCII is converted too, being a subset of UTF-8; the bytes of any other encoding come
    // back unchanged.
    if (encoding == rb_utf8_encindex() || encoding == rb_usascii_encindex()) {
        return core::Utf8ToWindows1252(bytes);
    }
    return bytes;
}

}  // namespace script
