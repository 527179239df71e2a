#include "io/scramble.h"

#include <cstring>

namespace io {

namespace {

// 32 bytes XOR-ed by one instruction where the machine has AVX2, by two elsewhere.
using Block = uint8_t __attribute__((vector_size(32)));

}  // namespace

// Descrambling touches every byte the archive delivers, so it works a block at
// a time and is built for the widest vector unit found when the program loads.
__attribute__((target_clones("avx2", "default"))) void Scramble(uint8_t* bytes, size_t count,
                                                                uint8_t key) {
    const Block wide_key = Block{} + key;
    size_t i = 0;
    for (; i + sizeof(Block) <= count; i += sizeof(Block)) {
        Block block;
        std::memcpy(&block, bytes + i, sizeof block);
        block ^= wide_key;
        std::memcpy(bytes + i, &block, sizeof block);
    }
    for (; i < count; ++i) {
        bytes[i] ^= key;
    }
}

}  // namespace io
