#pragma once

#include <SDL_mixer.h>

#include "audio/stream_sdl.h"

namespace audio {

// A tracker module (MOD, XM, IT, S3M), repeated until stopped. The mixer
// loads modules the way it loads streams, bytes kept in memory included:
// whether a player still reads them after loading is its own affair.
class MusicSDL : public IMusic {
public:
    // An empty handle or unreadable bytes leave the module without a player.
    explicit MusicSDL(const core::ptr<io::IStream>& bytes) : module_(bytes) {}

    Mix_Music* Player() const { return module_.Decoder(); }

private:
    StreamSDL module_;
};

}  // namespace audio
