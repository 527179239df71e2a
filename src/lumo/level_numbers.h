#pragma once

#include <cstdint>

class TiXmlElement;

namespace lumo {

// Numbers of a level set file: unsigned decimal text, where a text that does
// not begin with a number reads as 0. An absent attribute leaves the field
// alone; so does a number that does not fit the field (a negative one
// included), which is logged.
void ReadUInt32Attribute(const TiXmlElement& element, const char* name, uint32_t& field);
void ReadInt32Attribute(const TiXmlElement& element, const char* name, int32_t& field);

}  // namespace lumo
