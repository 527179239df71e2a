#pragma once

#include <cstdint>

namespace art {

// A small generator with a fixed seed, so every run draws the same pictures.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}

    // Uniform in [0, 1).
    float Next() {
        state_ += 0x9e3779b97f4a7c15ull;
        uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        z ^= z >> 31;
        return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
    }
    float Between(float low, float high) { return low + (high - low) * Next(); }

private:
    uint64_t state_;
};

}  // namespace art
