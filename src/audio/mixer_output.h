#pragma once

#include <memory>

#include "audio/decoded_sounds.h"

namespace audio {

// The SDL mixer's open output. Every device and every sound made on it holds
// a share: the output opens for the first and closes with the last, so a
// sound is always freed while the mixer it was made for is still open,
// whichever goes first at exit or when a device is replaced.
class MixerOutput {
public:
    // The open output, or a newly opened one; empty when no output device opens.
    static std::shared_ptr<MixerOutput> Share();
    // Begins opening the output on a thread of its own, for the next Share
    // to take: an audio system can take a tenth of a second and more to
    // find that there is no sound server or no card, time better spent
    // alongside other start-up work. SDL's subsystems are started and stopped without
    // locks, so only call it once SDL's video is up (it starts the event
    // queue that audio shares), and start or stop no SDL subsystem until that
    // Share.
    static void OpenAhead();
    ~MixerOutput();
    MixerOutput(const MixerOutput&) = delete;
    MixerOutput& operator=(const MixerOutput&) = delete;

    // What the samples made on this output decoded, shared between loads
    // of the same file.
    DecodedSounds& Sounds() { return sounds_; }

private:
    MixerOutput() = default;

    DecodedSounds sounds_;
};

}  // namespace audio
