#pragma once

#include <SDL_mixer.h>

#include <memory>

#include "audio/stream_sdl.h"

namespace audio {

// A tracker module (MOD, XM, IT, S3M), repeated until stopped. The mixer
// loads modules the way it loads streams, bytes kept in memory included:
// whether a player still reads them after loading is its own affair.
class MusicSDL : public IMusic {
public:
    // Without an output, an empty handle or unreadable bytes leave the
    // module without a player. The module keeps its share of the output.
    MusicSDL(const core::ptr<io::IStream>& bytes, const std::shared_ptr<MixerOutput>& output)
        : module_(bytes, output) {}

    Mix_Music* Player() const { return module_.Decoder(); }

private:
    StreamSDL module_;
};

}  // namespace audio
