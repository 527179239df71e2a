#include "effects/effect_count.h"

#include <tinyxml.h>

#include "core/log.h"
#include "core/text_convert.h"

namespace effects {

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
    core::Log::Instance()->Printf("Effect <%s %s=\"%s\">: more than %u, cut to %u", element.Value(),
                                  name, text, limit, limit);
    return limit;
}

}  // namespace effects
