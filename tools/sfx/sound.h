#pragma once

#include <cstdint>
#include <vector>

namespace sfx {

const int kRate = 44100;

// Mono samples, nominally within -1..1, at kRate.
using Samples = std::vector<float>;

// A small generator with a fixed seed, so every run makes the same noise.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}
    float Signed();  // uniform in [-1, 1)

private:
    uint64_t state_;
};

// The shape of a note's loudness: a linear rise, then an exponential fall
// whose level halves every `half_life` seconds.
struct Envelope {
    float attack = 0.005f;
    float half_life = 0.1f;
    float At(float t) const;
};

// Partials of a voice: the n-th entry is the strength of harmonic n + 1.
using Timbre = std::vector<float>;

Samples Silence(float seconds);
float Seconds(const Samples& samples);

// Adds a tone gliding from `from_hz` to `to_hz` (exponentially) at `start`
// seconds; with wrap set, what runs past the end comes back at the start,
// which keeps music loops seamless.
void AddTone(Samples& out, float start, float length, float from_hz, float to_hz,
             const Timbre& timbre, const Envelope& envelope, float gain, bool wrap = false);
// Adds noise through a band filter whose centre glides from `from_hz` to
// `to_hz`; `width` is the band's relative width (larger = wider).
void AddNoise(Samples& out, Random& random, float start, float length, float from_hz, float to_hz,
              float width, const Envelope& envelope, float gain, bool wrap = false);

// Scales the samples so the loudest one reaches `peak`, and fades the last
// few milliseconds so no sound ends in a click.
void Finish(Samples& samples, float peak);

}  // namespace sfx
