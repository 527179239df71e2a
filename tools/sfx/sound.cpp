/*
 * Synthesises mono sound effects by mixing voices into a shared sample buffer. AddTone and
 * AddNoise each add one voice into `out` at a given start time, shaped by Envelope::At. Finish is
 * called last to scale the whole buffer and fade its tail. Noise draws from a caller-owned Random,
 * so the same seed and call order reproduce the same samples.
 */
#include "sfx/sound.h"

#include <algorithm>
#include <cmath>

namespace sfx {

namespace {

const float kTwoPi = 2.0f * static_cast<float>(M_PI);

// Writes only within bounds. When wrapping, the C++ remainder keeps a negative index negative, so
// such a sample is dropped.
void Add(Samples& out, long index, float value, bool wrap) {
    long size = static_cast<long>(out.size());
    if (wrap) {
        index %= size;
    }
    if (index >= 0 && index < size) {
        out[index] += value;
    }
}

}  // namespace

float Random::Signed() {
    state_ += 0x9e3779b97f4a7c15ull;
    uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    // Takes the top 24 bits (0..2^24-1) and divides by 2^23, giving 0..2, then shifts the result
    // to [-1, 1).
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 23) - 1.0f;
}

float Envelope::At(float t) const {
    if (t < 0) {
        return 0;
    }
    // With attack 0.005 and half_life 0.1, t = 0.0025 gives 0.5 on the rise, and t = 0.105 gives
    // 0.5 on the fall.
    if (t < attack) {
        return t / attack;
    }
    return std::exp2(-(t - attack) / half_life);
}

Samples Silence(float seconds) {
    return Samples(static_cast<size_t>(seconds * kRate), 0.0f);
}

float Seconds(const Samples& samples) {
    return static_cast<float>(samples.size()) / kRate;
}

void AddTone(Samples& out, float start, float length, float from_hz, float to_hz,
             const Timbre& timbre, const Envelope& envelope, float gain, bool wrap) {
    long first = std::lround(start * kRate);
    long count = std::lround(length * kRate);
    double phase = 0;
    for (long i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / kRate;
        // The glide is exponential, so going from 200 to 800 Hz gives 400 Hz halfway through.
        float hz = from_hz * std::pow(to_hz / from_hz, t / length);
        // Phase is counted in cycles and wrapped to [0, 1).
        phase += hz / kRate;
        phase -= std::floor(phase);
        float value = 0;
        for (size_t h = 0; h < timbre.size(); ++h) {
            // Harmonics at or above 0.45 * kRate (about 19845 Hz) are skipped to avoid aliasing.
            if (hz * (h + 1) < kRate * 0.45f) {
                value += timbre[h] * std::sin(kTwoPi * static_cast<float>(phase * (h + 1)));
            }
        }
        // Ramps over the last 176.4 samples (4 ms).
        float fade = std::min(1.0f, (count - i) / (0.004f * kRate));  // no click at the cut
        Add(out, first + i, value * envelope.At(t) * gain * fade, wrap);
    }
}

void AddNoise(Samples& out, Random& random, float start, float length, float from_hz, float to_hz,
              float width, const Envelope& envelope, float gain, bool wrap) {
    long first = std::lround(start * kRate);
    long count = std::lround(length * kRate);
    float low = 0, band = 0;  // state-variable filter
    for (long i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / kRate;
        float hz = from_hz * std::pow(to_hz / from_hz, t / length);
        // The centre frequency is capped at 0.2 * kRate (8820 Hz). Larger `width` damps the band
        // state more, and only the band output is mixed in.
        float f = 2.0f * std::sin(static_cast<float>(M_PI) * std::min(hz, kRate * 0.2f) / kRate);
        float high = random.Signed() - low - width * band;
        band += f * high;
        low += f * band;
        float fade = std::min(1.0f, (count - i) / (0.004f * kRate));
        Add(out, first + i, band * envelope.At(t) * gain * fade, wrap);
    }
}

void Finish(Samples& samples, float peak) {
    float loudest = 0;
    for (float s : samples) {
        loudest = std::max(loudest, std::fabs(s));
    }
    // An all-zero buffer skips scaling, so there is no division by zero.
    if (loudest > 0) {
        for (float& s : samples) {
            s *= peak / loudest;
        }
    }
    // The fade covers 220 samples at kRate, and the very last sample is multiplied by 0.
    size_t tail = std::min(samples.size(), static_cast<size_t>(0.005f * kRate));
    for (size_t i = 0; i < tail; ++i) {
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / tail;
    }
}

}  // namespace sfx
