/*
 * Only a present attribute is parsed, with core::ParseFloat, so the caller's default survives when
 * the attribute is absent.
 */
#include "effects/float_attribute.h"

#include <tinyxml.h>

#include "core/text_convert.h"

namespace effects {

void ReadFloatAttribute(const TiXmlElement* element, const char* name, float& value) {
    if (const char* text = element->Attribute(name)) {
        value = core::ParseFloat(text);
    }
}

}  // namespace effects
