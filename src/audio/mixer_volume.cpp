/*
 * Converts float volumes to and from the mixer's whole steps and multiplies step volumes.
 */
#include "audio/mixer_volume.h"

namespace audio {

int ToMixerVolume(float volume) {
    if (!(volume > 0.0f)) {
        return 0;
    }
    if (volume >= 1.0f) {
        return kMixerMaxVolume;
    }
    return static_cast<int>(static_cast<float>(kMixerMaxVolume) * volume);
}

float FromMixerVolume(int steps) {
    return static_cast<float>(steps) / static_cast<float>(kMixerMaxVolume);
}

int ScaleMixerVolume(int steps, int by) {
    // The product rounds down, so 64 by 64 gives 32 and 1 by 127 gives 0.
    return steps * by / kMixerMaxVolume;
}

}  // namespace audio
