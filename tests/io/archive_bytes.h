#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Archives written byte by byte from the file layout, independently of the
// reader and the builder, so tests can check both against it and damage it.
namespace archivebytes {

struct Stored {
    std::string name;
    std::string bytes;
};

// The descrambled bytes of an archive holding the entries back to back in order.
std::string Plain(const std::vector<Stored>& entries);
// The bytes as they lie on disk.
std::string Scrambled(std::string plain);
// Overwrites the little-endian int32 at a position.
void PutInt(std::string& bytes, size_t position, int32_t value);

}  // namespace archivebytes
