#pragma once

#include <ruby.h>

#include <cstdint>

namespace lumo {

// A level number from a script: an Integer or a Float taken as an unsigned
// 32-bit number. Negative, too large or not-a-number values give the largest
// level number, which no kind has. Any other value throws the script's TypeError.
uint32_t LevelArgument(VALUE value);

}  // namespace lumo
