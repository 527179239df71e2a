#include "math/random.h"

#include <ctime>
#include <utility>

namespace math {

Random::Random() {
    Seed(static_cast<uint32_t>(std::time(nullptr)));
}

int Random::Draw() {
    // The classic linear congruential step; unsigned arithmetic wraps mod 2^32.
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int>((state_ >> 16) & 0x7FFFu);
}

float Random::Float(float a, float b) {
    const double fraction = Draw() / static_cast<double>(kMaxDraw);
    // Double precision keeps b itself reachable when the draw is the largest.
    return static_cast<float>(a + (static_cast<double>(b) - a) * fraction);
}

int Random::Int(int lo, int hi) {
    if (lo == hi) {
        return lo;
    }
    if (lo > hi) {
        std::swap(lo, hi);
    }
    // The span of the widest int range does not fit in an int.
    const int64_t span = static_cast<int64_t>(hi) - lo + 1;
    return static_cast<int>(lo + Draw() % span);
}

}  // namespace math
