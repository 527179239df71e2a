/*
 * Hashes a bitmap's size, then each texel in order, into two 64-bit values, each with its own seed
 * and multiplier.
 */
#include "render/picture_fingerprint.h"

#include "render/bitmap.h"

namespace render {

namespace {

constexpr uint64_t kFingerprintFirstMultiplier = 0x9E3779B97F4A7C15ull;
constexpr uint64_t kFingerprintSecondMultiplier = 0xC2B2AE3D27D4EB4Full;

// XOR the word in, multiply, then fold the high bits down by 29 so they also reach the low bits.
uint64_t MixIntoFingerprint(uint64_t hash, uint64_t word, uint64_t multiplier) {
    hash ^= word;
    hash *= multiplier;
    return hash ^ (hash >> 29);
}

}  // namespace

PictureFingerprint FingerprintOf(const Bitmap& bitmap) {
    // Width goes in the high 32 bits and height in the low, so a 2x3 and a 3x2 bitmap give
    // different words.
    const uint64_t size = (static_cast<uint64_t>(static_cast<uint32_t>(bitmap.GetWidth())) << 32) |
                          static_cast<uint32_t>(bitmap.GetHeight());
    PictureFingerprint print{
        MixIntoFingerprint(0x243F6A8885A308D3ull, size, kFingerprintFirstMultiplier),
        MixIntoFingerprint(0x13198A2E03707344ull, size, kFingerprintSecondMultiplier)};
    uint64_t position = 0;
    for (const uint32_t texel : bitmap.GetPixels()) {
        print.first = MixIntoFingerprint(print.first, texel, kFingerprintFirstMultiplier);
        // The position makes the second hash see an order the first may not.
        print.second = MixIntoFingerprint(print.second, (position++ << 32) | texel,
                                          kFingerprintSecondMultiplier);
    }
    return print;
}

}  // namespace render
