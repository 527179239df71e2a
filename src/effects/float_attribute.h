#pragma once

class TiXmlElement;

namespace effects {

// Reads a float attribute in the C locale's notation into `value`; an absent
// attribute leaves the default the caller put there.
void ReadFloatAttribute(const TiXmlElement* element, const char* name, float& value);

}  // namespace effects
