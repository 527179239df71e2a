#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// Mono sounds made in memory, so tests need no sound files.

// A square wave alternating between +amplitude and -amplitude every
// half_period frames.
std::vector<int16_t> SquareWave(int frames, int16_t amplitude, int half_period = 50);
// A 16-bit mono PCM WAV file.
std::string MakeWav(const std::vector<int16_t>& frames, int rate);
// A mono Ogg Vorbis file of a sine tone.
std::string MakeOggTone(int frames, int rate, float amplitude, float frequency);

// A four-channel tracker module playing one looped square-wave note forever.
std::string MakeModule();

}  // namespace testsupport
