#pragma once

#include <SDL_mixer.h>

#include "audio/idevice.h"

namespace audio {

// A sound decoded whole into the mixer's format.
class SampleSDL : public ISample {
public:
    // An empty handle or undecodable bytes leave the sample without a chunk.
    explicit SampleSDL(const core::ptr<io::IStream>& bytes);
    ~SampleSDL() override;
    SampleSDL(const SampleSDL&) = delete;
    SampleSDL& operator=(const SampleSDL&) = delete;

    Mix_Chunk* Chunk() const { return chunk_; }

private:
    Mix_Chunk* chunk_ = nullptr;
};

}  // namespace audio
