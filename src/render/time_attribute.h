#pragma once

#include <cstdint>

class TiXmlElement;

namespace render {

// A millisecond count from a decimal attribute, or the fallback when the
// attribute is absent. Text that does not start with a digit still reads as
// the number parser gives it (usually 0), but is logged so that a broken
// animation file can be traced to its attribute.
uint32_t ReadTimeAttribute(const TiXmlElement& element, const char* name, uint32_t fallback);

}  // namespace render
