#include "script/ruby_text.h"

namespace script {

VALUE NewRubyText(const std::string& text) {
    return rb_utf8_str_new(text.data(), static_cast<long>(text.size()));
}

std::string RubyTextBytes(VALUE string) {
    return std::string(RSTRING_PTR(string), static_cast<size_t>(RSTRING_LEN(string)));
}

}  // namespace script
