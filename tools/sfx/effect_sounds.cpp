/*
 * Builds every effect sample from the shared synthesis helpers. Each private builder allocates
 * silence of the full length, then mixes tones and filtered noise into it with AddTone and
 * AddNoise. Sounds with noise create their own Random from a fixed seed. EffectSounds passes each
 * result through Finish with a per-sound peak and pairs it with the file name it is stored under.
 */
#include "sfx/effect_sounds.h"

#include <cmath>

namespace sfx {

namespace {

const Timbre kSine = {1.0f};
const Timbre kEffectBell = {1.0f, 0.0f, 0.35f, 0.0f, 0.18f, 0.0f, 0.08f};
const Timbre kWarm = {1.0f, 0.45f, 0.2f, 0.1f};
const Timbre kBright = {1.0f, 0.5f, 0.33f, 0.25f, 0.2f, 0.16f};

float Semitones(float hz, float steps) {
    return hz * std::exp2(steps / 12.0f);
}

// A short rising "bloop": a sine that glides up and dies at once.
Samples Pop(float hz) {
    Samples s = Silence(0.16f);
    // The pitch glides from hz to 2.2 times hz across the 0.16 s span.
    AddTone(s, 0, 0.16f, hz, hz * 2.2f, kWarm, {0.002f, 0.025f}, 1.0f);
    return s;
}

Samples Burst() {
    Samples s = Silence(0.45f);
    Random random(11);
    for (int i = 0; i < 5; ++i) {
        // Five tones start 45 ms apart, each transposed two semitones above the last. The fifth
        // starts at 0.18 s and ends at 0.34 s, inside the 0.45 s buffer.
        AddTone(s, i * 0.045f, 0.16f, Semitones(420, i * 2.0f), Semitones(900, i * 2.0f), kWarm,
                {0.002f, 0.03f}, 0.7f);
    }
    AddNoise(s, random, 0, 0.4f, 3000, 6000, 0.6f, {0.01f, 0.08f}, 0.25f);
    return s;
}

Samples Drop() {
    Samples s = Silence(0.12f);
    AddTone(s, 0, 0.12f, 190, 110, kWarm, {0.002f, 0.02f}, 1.0f);
    return s;
}

// Breaking a plate: a glassy clink over a short crunch, lower for thicker plates.
Samples Clink(float hz, uint64_t seed) {
    Samples s = Silence(0.35f);
    Random random(seed);
    // A brief noise burst sits under the first 0.08 s. It is followed by a bell tone at hz and a
    // quieter sine a fifth above (1.5 times hz).
    AddNoise(s, random, 0, 0.08f, 2500, 1200, 0.8f, {0.001f, 0.015f}, 0.6f);
    AddTone(s, 0, 0.35f, hz, hz, kEffectBell, {0.001f, 0.06f}, 0.5f);
    AddTone(s, 0, 0.3f, hz * 1.5f, hz * 1.5f, kSine, {0.001f, 0.04f}, 0.25f);
    return s;
}

// Notes one after another, each ringing under the next.
Samples Arpeggio(float root, const std::vector<float>& steps, float gap, const Timbre& timbre,
                 float ring) {
    // The length leaves room for the last note to ring. For plates_cleared, three notes with gap
    // 0.05 and ring 0.08 give 0.15 + 0.4 = 0.55 s, and the last note spans 0.10 to 0.50 s.
    Samples s = Silence(gap * steps.size() + ring * 5);
    for (size_t i = 0; i < steps.size(); ++i) {
        float hz = Semitones(root, steps[i]);
        AddTone(s, gap * i, ring * 5, hz, hz, timbre, {0.003f, ring}, 0.6f);
    }
    return s;
}

Samples Whoosh(float length, float from_hz, float to_hz, uint64_t seed) {
    Samples s = Silence(length);
    Random random(seed);
    // Both envelope values scale with length, so longer whooshes swell and fade more slowly.
    AddNoise(s, random, 0, length, from_hz, to_hz, 0.35f, {length * 0.35f, length * 0.18f}, 1.0f);
    return s;
}

Samples Blast(float length, float weight, uint64_t seed) {
    Samples s = Silence(length);
    Random random(seed);
    // weight divides every frequency, so heavier blasts sit lower. The tone starts at about 85 Hz
    // for weight 1.3 and about 183 Hz for weight 0.6.
    AddNoise(s, random, 0, length, 900 / weight, 120 / weight, 1.2f, {0.003f, length * 0.18f},
             1.0f);
    AddTone(s, 0, length, 110 / weight, 35 / weight, kWarm, {0.002f, length * 0.15f}, 0.8f);
    return s;
}

Samples Thud() {
    Samples s = Silence(0.25f);
    AddTone(s, 0, 0.25f, 140, 90, {1.0f, 0.6f, 0.1f}, {0.003f, 0.05f}, 1.0f);
    AddTone(s, 0.06f, 0.19f, 120, 80, {1.0f, 0.6f, 0.1f}, {0.003f, 0.04f}, 0.6f);
    return s;
}

Samples Click(float hz, uint64_t seed) {
    Samples s = Silence(0.08f);
    Random random(seed);
    AddNoise(s, random, 0, 0.03f, hz, hz, 0.5f, {0.0005f, 0.004f}, 1.0f);
    AddTone(s, 0, 0.08f, hz * 0.5f, hz * 0.5f, kSine, {0.001f, 0.012f}, 0.4f);
    return s;
}

Samples Unlock() {
    Samples s = Silence(0.3f);
    Samples first = Click(3200, 21);
    Samples second = Click(2400, 22);
    // The second click is mixed in 0.09 s after the first. Each click is 0.08 s long, so the
    // offset writes end at 0.17 s, inside the 0.3 s buffer.
    for (size_t i = 0; i < first.size(); ++i) {
        s[i] += first[i];
        s[i + static_cast<size_t>(0.09f * kRate)] += second[i];
    }
    AddTone(s, 0.09f, 0.2f, 1300, 1300, kEffectBell, {0.001f, 0.04f}, 0.3f);
    return s;
}

Samples Shimmer(float length, float from_hz, float to_hz) {
    Samples s = Silence(length + 0.3f);
    const int notes = 14;
    for (int i = 0; i < notes; ++i) {
        // Notes step geometrically, with note i at from_hz * (to_hz / from_hz)^(i / 14). From 600
        // to 2400 Hz this gives 600, about 662, and so on up to about 2174 Hz, one step short of
        // to_hz.
        float hz = from_hz * std::pow(to_hz / from_hz, static_cast<float>(i) / notes);
        // The last note starts at length * 13/14 and rings 0.3 s, which fits in the length + 0.3
        // buffer.
        AddTone(s, length * i / notes, 0.3f, hz, hz, kEffectBell, {0.002f, 0.05f}, 0.45f);
    }
    return s;
}

Samples Shuffle(int flicks, uint64_t seed) {
    // Flicks start 0.07 s apart but last 0.09 s, so each one overlaps the next. The extra 0.1 s
    // covers the last flick's overrun.
    Samples s = Silence(0.07f * flicks + 0.1f);
    Random random(seed);
    for (int i = 0; i < flicks; ++i) {
        // The starting frequency cycles through 2500, 2900 and 3300 Hz, so neighbouring flicks
        // differ.
        AddNoise(s, random, 0.07f * i, 0.09f, 2500 + 400 * (i % 3), 1200, 0.5f, {0.01f, 0.015f},
                 0.8f);
    }
    return s;
}

Samples Gurgle() {
    Samples s = Silence(0.5f);
    for (int i = 0; i < 3; ++i) {
        // Each bubble starts 40 Hz lower (260, 220, 180) and glides down to 120, 105 and 90 Hz.
        AddTone(s, i * 0.12f, 0.2f, 260 - i * 40, 120 - i * 15, {1.0f, 0.7f, 0.4f}, {0.01f, 0.05f},
                0.7f);
    }
    return s;
}

Samples Fuse() {
    Samples s = Silence(0.8f);
    Random random(41);
    AddNoise(s, random, 0, 0.8f, 5000, 7000, 0.4f, {0.03f, 0.5f}, 0.6f);
    AddTone(s, 0.6f, 0.2f, 300, 120, kWarm, {0.002f, 0.04f}, 0.8f);
    return s;
}

Samples Zap(float from_hz, float to_hz, float length) {
    Samples s = Silence(length);
    AddTone(s, 0, length, from_hz, to_hz, {1.0f, 0.0f, 0.33f, 0.0f, 0.2f}, {0.002f, length * 0.3f},
            1.0f);
    return s;
}

Samples Tick() {
    Samples s = Silence(0.05f);
    AddTone(s, 0, 0.05f, 2200, 2200, kSine, {0.0005f, 0.006f}, 1.0f);
    return s;
}

Samples ClockChime() {
    Samples s = Silence(0.9f);
    for (int i = 0; i < 2; ++i) {
        // Two short ticks, at 1800 and 1400 Hz and 0.12 s apart, come before the pair of bell
        // notes a fifth apart.
        AddTone(s, i * 0.12f, 0.05f, 1800 - i * 400, 1800 - i * 400, kSine, {0.0005f, 0.008f},
                0.6f);
    }
    AddTone(s, 0.3f, 0.6f, 1046.5f, 1046.5f, kEffectBell, {0.002f, 0.12f}, 0.6f);
    AddTone(s, 0.38f, 0.5f, 1568, 1568, kEffectBell, {0.002f, 0.1f}, 0.5f);
    return s;
}

}  // namespace

std::vector<NamedSound> EffectSounds() {
    std::vector<NamedSound> sounds;
    // Finish runs on every sample before it is stored, using the peak given for that sound.
    auto add = [&](const std::string& name, Samples samples, float peak) {
        Finish(samples, peak);
        sounds.push_back({name, std::move(samples)});
    };
    // One pop per ball colour, a whole-tone step apart.
    for (int colour = 1; colour <= 8; ++colour) {
        // Colours 1 to 8 give pop1 to pop8, starting at 330 Hz. pop8 is 14 semitones up, about 740
        // Hz.
        add("pop" + std::to_string(colour), Pop(Semitones(330, (colour - 1) * 2.0f)), 0.7f);
    }
    add("burst", Burst(), 0.7f);
    add("drop", Drop(), 0.5f);
    // Higher plate numbers get a lower clink and a slightly higher peak, and each clink has its
    // own seed.
    add("plate1", Clink(1800, 1), 0.6f);
    add("plate2", Clink(1400, 2), 0.65f);
    add("plate3", Clink(1000, 3), 0.7f);
    // Steps are semitones above the root: {0, 4, 7} is a major triad and 12 is the octave.
    add("plates_cleared", Arpeggio(784, {0, 4, 7}, 0.05f, kEffectBell, 0.08f), 0.5f);
    add("restore_plate", Arpeggio(523, {7, 0}, 0.07f, kEffectBell, 0.06f), 0.5f);
    add("unlock", Unlock(), 0.6f);
    add("noresult", Thud(), 0.6f);
    add("token1", Arpeggio(988, {0, 5}, 0.06f, kEffectBell, 0.08f), 0.6f);
    add("token5", Arpeggio(988, {0, 4, 7}, 0.06f, kEffectBell, 0.1f), 0.65f);
    add("token10", Arpeggio(988, {0, 4, 7, 12}, 0.06f, kBright, 0.12f), 0.7f);
    add("wow1", Arpeggio(523, {0, 4, 7, 12}, 0.08f, kBright, 0.12f), 0.7f);
    add("wow2", Arpeggio(587, {0, 4, 7, 12, 16}, 0.07f, kBright, 0.14f), 0.75f);
    add("wow3", Arpeggio(659, {0, 4, 7, 12, 16, 19, 24}, 0.06f, kBright, 0.16f), 0.8f);
    add("whoosh1", Whoosh(0.35f, 500, 3000, 51), 0.7f);
    add("whoosh2", Whoosh(0.5f, 400, 3500, 52), 0.75f);
    add("whoosh3", Whoosh(0.7f, 300, 4000, 53), 0.8f);
    add("whoosh_cross", Whoosh(0.55f, 3500, 400, 54), 0.75f);
    add("whoosh_diag", Whoosh(0.45f, 800, 5000, 55), 0.7f);
    add("blast0", Blast(0.4f, 0.8f, 61), 0.7f);
    add("blast1", Blast(0.6f, 1.0f, 62), 0.8f);
    add("blast2", Blast(0.9f, 1.3f, 63), 0.9f);
    add("blast_chain1", Blast(0.5f, 0.7f, 64), 0.75f);
    add("blast_chain2", Blast(0.5f, 0.6f, 65), 0.75f);
    add("add_time", ClockChime(), 0.6f);
    add("color_sweep", Shimmer(0.6f, 600, 2400), 0.6f);
    add("recolor", Shimmer(0.35f, 1500, 3000), 0.5f);
    add("shuffle", Shuffle(6, 71), 0.6f);
    add("makebadball", Gurgle(), 0.6f);
    add("fuse", Fuse(), 0.6f);
    add("insert_bomb", Click(900, 81), 0.6f);
    add("zap", Zap(1600, 400, 0.18f), 0.5f);
    add("zap_start", Zap(300, 1800, 0.35f), 0.6f);
    add("tick", Tick(), 0.4f);
    return sounds;
}

}  // namespace sfx
