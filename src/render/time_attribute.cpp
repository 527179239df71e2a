/*
 * Reads a millisecond attribute, logging instead of rejecting text that does not begin with a
 * digit.
 */
#include "render/time_attribute.h"

#include <tinyxml.h>

#include <cctype>
#include <string>

#include "core/log.h"
#include "core/text_convert.h"

namespace render {

namespace {

bool StartsWithDigit(const std::string& text) {
    // Leading whitespace is skipped, so " 250" counts as a number; empty or all-blank text does
    // not, and is logged.
    const size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string::npos && std::isdigit(static_cast<unsigned char>(text[first]));
}

}  // namespace

uint32_t ReadTimeAttribute(const TiXmlElement& element, const char* name, uint32_t fallback) {
    const char* text = element.Attribute(name);
    if (text == nullptr) {
        return fallback;
    }
    if (!StartsWithDigit(text)) {
        core::Log::Instance()->Printf("Not a time in milliseconds: <%s %s=\"%s\">", element.Value(),
                                      name, text);
    }
    return core::ParseUInt(text);
}

}  // namespace render
