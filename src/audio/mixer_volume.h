#pragma once

namespace audio {

// The mixer works in whole steps from 0 to kMixerMaxVolume.
constexpr int kMixerMaxVolume = 128;

// trunc(max x volume), kept inside 0..max; a negative volume or one that is
// not a number gives 0.
int ToMixerVolume(float volume);
float FromMixerVolume(int steps);
// The product of two step volumes, as steps.
int ScaleMixerVolume(int steps, int by);

}  // namespace audio
