#pragma once

#include <cstdint>
#include <optional>

class TiXmlElement;

namespace lumo {

// Numbers of the level set and power-up files: decimal text, where a text
// that does not begin with a number reads as 0. An absent attribute leaves the
// field alone; so does a number that does not fit the field (a negative one
// included, unless the field is signed), which is logged.
void ReadUInt32Attribute(const TiXmlElement& element, const char* name, uint32_t& field);
void ReadInt32Attribute(const TiXmlElement& element, const char* name, int32_t& field);
// The same for a field whose negative values mean something to its reader:
// any number from -2147483648 to 2147483647 is kept.
void ReadSignedInt32Attribute(const TiXmlElement& element, const char* name, int32_t& field);

// An unsigned 32-bit attribute read the same way, or nothing when absent. A
// number outside 0..4294967295 gives the nearest end and sets clamped.
std::optional<uint32_t> ReadClampedUInt32Attribute(const TiXmlElement& element, const char* name,
                                                   bool& clamped);

}  // namespace lumo
