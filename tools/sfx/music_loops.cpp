/*
 * Composes the three music loops from MIDI note numbers. Each piece fixes a tempo, allocates
 * exactly sixteen beats of silence and mixes pad, pluck, bass, bell or noise layers into it. Every
 * one of those calls passes true as its final argument. Several notes are longer than the room
 * left before the buffer ends, such as pads of 4.5 or 5 beats in the last bar. MusicLoops then
 * scales each loop so its loudest sample becomes 0.6.
 */
#include "sfx/music_loops.h"

#include <algorithm>
#include <cmath>

namespace sfx {

namespace {

// MIDI 69 is A at 440 Hz, so note 60 gives about 261.6 Hz.
float Note(int midi) {
    return 440.0f * std::exp2((midi - 69) / 12.0f);
}

// Three MIDI note numbers that form one triad.
struct Chord {
    int root;
    int third;
    int fifth;
};

const Timbre kPad = {1.0f, 0.3f, 0.12f};
const Timbre kPluck = {1.0f, 0.5f, 0.25f, 0.12f, 0.06f};
const Timbre kBass = {1.0f, 0.25f};

// Slow chords under a plucked arpeggio: four bars at 84 beats a minute.
Samples Calm() {
    const float beat = 60.0f / 84;
    // The bars play the C major, A minor, F major and G major triads, one per bar.
    const Chord chords[4] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    // At 84 beats a minute a beat is about 0.714 s, so sixteen beats make the loop about 11.4 s
    // long.
    Samples s = Silence(beat * 16);
    for (int bar = 0; bar < 4; ++bar) {
        const Chord& c = chords[bar];
        float start = bar * beat * 4;
        for (int note : {c.root, c.third, c.fifth}) {
            // Pads last 4.5 beats, so each chord overlaps the next by half a beat, and the last
            // bar's pad runs past the buffer's end.
            AddTone(s, start, beat * 4.5f, Note(note), Note(note), kPad, {beat * 1.2f, beat * 2.5f},
                    0.18f, true);
        }
        // The bass sits two octaves below the root: 60 becomes 36.
        AddTone(s, start, beat * 4, Note(c.root - 24), Note(c.root - 24), kBass,
                {0.02f, beat * 1.5f}, 0.35f, true);
        // There are eight half-beat notes per bar. Each is played an octave above the pattern, so
        // a root of 60 sounds at 72.
        const int pattern[8] = {c.root,      c.fifth, c.third + 12, c.fifth,
                                c.root + 12, c.fifth, c.third + 12, c.fifth};
        for (int i = 0; i < 8; ++i) {
            float hz = Note(pattern[i] + 12);
            AddTone(s, start + i * beat * 0.5f, beat * 1.5f, hz, hz, kPluck, {0.004f, beat * 0.25f},
                    0.16f, true);
        }
    }
    return s;
}

// A brighter tune: pentatonic melody, walking bass and a soft hat, four
// bars at 112 beats a minute.
Samples Lively() {
    const float beat = 60.0f / 112;
    Samples s = Silence(beat * 16);
    // A 0 marks a rest, so the sixteenth beat has no melody note.
    const int melody[16] = {72, 74, 76, 79, 76, 74, 72, 69, 67, 69, 72, 74, 76, 74, 72, 0};
    for (int i = 0; i < 16; ++i) {
        if (melody[i] != 0) {
            float hz = Note(melody[i]);
            AddTone(s, i * beat, beat * 1.8f, hz, hz, kPluck, {0.005f, beat * 0.35f}, 0.2f, true);
        }
    }
    const int bass[4] = {48, 45, 41, 43};
    for (int bar = 0; bar < 4; ++bar) {
        for (int i = 0; i < 4; ++i) {
            // On beat 3 of each bar (i == 2), the bass plays a fifth above the bar's root, for
            // example 55 over 48.
            float hz = Note(bass[bar] + (i == 2 ? 7 : 0));
            AddTone(s, (bar * 4 + i) * beat, beat * 0.9f, hz, hz, kBass, {0.01f, beat * 0.3f}, 0.3f,
                    true);
        }
    }
    Random random(7);
    // 32 hats fall on every half beat. The even ones land on the beat and are louder, at 0.05
    // against 0.03.
    for (int i = 0; i < 32; ++i) {
        float gain = (i % 2 == 0) ? 0.05f : 0.03f;
        AddNoise(s, random, i * beat * 0.5f, 0.06f, 8000, 8000, 0.5f, {0.001f, 0.012f}, gain, true);
    }
    return s;
}

const Timbre kLoopBell = {1.0f, 0.1f, 0.35f, 0.05f, 0.15f};

// For the gardens: slow seventh chords swelling under a few bell notes and
// far-off chimes, four bars at 72 beats a minute.
Samples Garden() {
    const float beat = 60.0f / 72;
    Samples s = Silence(beat * 16);
    // Four-note seventh chords, one per bar. The bass plays an octave below each chord's first
    // note.
    const int chords[4][4] = {{53, 57, 60, 64}, {52, 55, 59, 62}, {50, 53, 57, 60}, {48, 52, 55, 59}};
    for (int bar = 0; bar < 4; ++bar) {
        const float start = bar * beat * 4;
        for (int note : chords[bar]) {
            AddTone(s, start, beat * 5, Note(note), Note(note), kPad, {beat * 1.8f, beat * 3}, 0.12f, true);
        }
        AddTone(s, start, beat * 4, Note(chords[bar][0] - 12), Note(chords[bar][0] - 12), kBass,
                {beat * 0.5f, beat * 2}, 0.22f, true);
    }
    const struct {
        float at;
        int note;
    } melody[] = {{0, 72}, {1.5f, 76}, {3, 74}, {4, 71}, {6, 67}, {8, 69}, {9.5f, 72}, {11, 74}, {12, 76}, {14, 72}};
    for (const auto& bell : melody) {
        const float hz = Note(bell.note);
        AddTone(s, bell.at * beat, beat * 3, hz, hz, kLoopBell, {0.004f, beat * 0.6f}, 0.14f, true);
    }
    const int chimes[] = {84, 86, 88, 91, 93, 96};
    Random random(31);
    for (int i = 0; i < 12; ++i) {
        // The sixteen beats are split into twelve equal slots. Each chime starts at its slot's
        // centre, shifted by 0.4 * Signed() slots.
        const float at = (i + 0.5f + 0.4f * random.Signed()) * beat * 16 / 12;
        // (Signed() + 1) * 3 turns the random value into an index, and % 6 sends an index of 6
        // back to the first chime.
        const float hz = Note(chimes[static_cast<int>((random.Signed() + 1) * 3) % 6]);
        AddTone(s, at, beat * 2, hz, hz, kLoopBell, {0.002f, beat * 0.35f}, 0.04f, true);
    }
    return s;
}

}  // namespace

std::vector<NamedSound> MusicLoops() {
    std::vector<NamedSound> loops = {{"calm_loop", Calm()}, {"lively_loop", Lively()}, {"garden_loop", Garden()}};
    for (NamedSound& loop : loops) {
        float loudest = 0;
        for (float v : loop.samples) {
            loudest = std::max(loudest, std::fabs(v));
        }
        for (float& v : loop.samples) {
            // Each sample is multiplied by 0.6 / loudest, so the loudest absolute sample becomes
            // exactly 0.6.
            v *= 0.6f / loudest;  // no fade at the end: the loop must join itself
        }
    }
    return loops;
}

}  // namespace sfx
