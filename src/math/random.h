#pragma once

#include <cstdint>

#include "core/singleton.h"

namespace math {

// The game's one source of chance. It owns its generator rather than using
// the C library's, so every platform draws the same 15-bit values and a seeded
// run repeats exactly.
class Random : public core::Singleton<Random> {
public:
    // The largest value the generator draws; draws run from 0 to this.
    static constexpr int kMaxDraw = 32767;

    // Restarts the sequence; the same seed gives the same draws.
    void Seed(uint32_t seed) { state_ = seed; }

    // A value in [a, b] with both ends reachable; b < a works the same way.
    float Float(float a, float b);
    // An integer in [lo, hi] with both ends included; the bounds may come in
    // either order. Equal bounds return that bound without drawing.
    int Int(int lo, int hi);

private:
    friend class core::Singleton<Random>;

    // Seeded from the clock, so each run plays differently.
    Random();
    ~Random() = default;

    int Draw();

    uint32_t state_ = 0;
};

}  // namespace math
