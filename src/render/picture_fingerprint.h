#pragma once

#include <cstdint>

namespace render {

class Bitmap;

// What a decoded picture looks like, in 128 bits: its size and two
// independent hashes of its texels. Equal prints mean equal pictures for
// any purpose of the game (a chance collision needs about 2^64 pictures).
struct PictureFingerprint {
    uint64_t first = 0;
    uint64_t second = 0;

    bool operator==(const PictureFingerprint& other) const {
        return first == other.first && second == other.second;
    }
    bool operator!=(const PictureFingerprint& other) const { return !(*this == other); }
};

PictureFingerprint FingerprintOf(const Bitmap& bitmap);

}  // namespace render
