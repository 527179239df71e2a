/*
 * Reads a bounded unsigned count from an attribute of an effect element. Values above the limit
 * are logged and clamped, and the message tells a negative entry apart from one that is too large.
 */
#include "effects/effect_count.h"

#include <tinyxml.h>

#include <cstring>
#include <string>

#include "core/log.h"
#include "core/text_convert.h"

namespace effects {

namespace {

std::string MoreThan(uint32_t limit) {
    return "more than " + std::to_string(limit);
}

}  // namespace

uint32_t ReadCount(const TiXmlElement& element, const char* name, uint32_t fallback,
                   uint32_t limit) {
    const char* text = element.Attribute(name);
    if (text == nullptr) {
        return fallback;
    }
    const uint32_t count = core::ParseUInt(text);
    if (count <= limit) {
        return count;
    }
    // A negative count reads as a huge one, but the log says what was written.
    const char* digits = text + std::strspn(text, " \t\r\n");
    core::Log::Instance()->Printf("Effect <%s %s=\"%s\">: %s, cut to %u", element.Value(), name,
                                  text, *digits == '-' ? "negative" : MoreThan(limit).c_str(),
                                  limit);
    return limit;
}

}  // namespace effects
