#pragma once

#include <cstdint>

namespace io {

// Every byte of an archive, its table included, is stored XOR this key. It
// keeps the data files from being read or edited casually; it protects nothing.
// The game's reader and the packing tool both take it from here.
constexpr uint8_t kPakScrambleKey = 0xA7;

}  // namespace io
