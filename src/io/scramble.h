#pragma once

#include <cstddef>
#include <cstdint>

namespace io {

// XORs every byte with the key.
void Scramble(uint8_t* bytes, size_t count, uint8_t key);

}  // namespace io
