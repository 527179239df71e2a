#include "io/scramble.h"

#include <cstring>

namespace io {

namespace {

// 32 bytes XOR-ed by one instruction where the machine has AVX2, by two elsewhere.
using Block = uint8_t __attribute__((vector_size(32)));

inline void ScrambleBlock(uint8_t* bytes, const Block& wide_key) {
    Block block;
    std::memcpy(&block, bytes, sizeof block);
    block ^= wide_key;
    std::memcpy(bytes, &block, sizeof block);
}

}  // namespace

// Descrambling touches every byte the archive delivers, so it works a block at
// a time and is built for the widest vector unit found when the program loads.
__attribute__((target_clones("avx2", "default"))) void Scramble(uint8_t* bytes, size_t count,
                                                                uint8_t key) {
    const Block wide_key = Block{} + key;
    size_t i = 0;
    // Four blocks a turn keep the loads and stores ahead of the loop's own bookkeeping.
    for (; i + 4 * sizeof(Block) <= count; i += 4 * sizeof(Block)) {
        ScrambleBlock(bytes + i, wide_key);
        ScrambleBlock(bytes + i + sizeof(Block), wide_key);
        ScrambleBlock(bytes + i + 2 * sizeof(Block), wide_key);
        ScrambleBlock(bytes + i + 3 * sizeof(Block), wide_key);
    }
    for (; i + sizeof(Block) <= count; i += sizeof(Block)) {
        ScrambleBlock(bytes + i, wide_key);
    }
    for (; i < count; ++i) {
        bytes[i] ^= key;
    }
}

}  // namespace io
