#pragma once

#include <cstdint>

class TiXmlElement;

namespace effects {

// A count attribute of an effect file, read as the other unsigned numbers
// are, where absent gives the fallback. A count above the limit (a negative
// one reads as a huge number) is logged and cut to the limit, so a damaged
// file cannot make an effect allocate or work without end.
uint32_t ReadCount(const TiXmlElement& element, const char* name, uint32_t fallback,
                   uint32_t limit);

}  // namespace effects
