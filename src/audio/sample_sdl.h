#pragma once

#include <SDL_mixer.h>

#include <memory>

#include "audio/idevice.h"
#include "audio/mixer_output.h"

namespace audio {

// A sound decoded whole into the mixer's format.
class SampleSDL : public ISample {
public:
    // Without an output, an empty handle or undecodable bytes leave the
    // sample without a chunk, silently: it plays nothing. The sample keeps
    // its share of the output.
    SampleSDL(const core::ptr<io::IStream>& bytes, const std::shared_ptr<MixerOutput>& output);
    ~SampleSDL() override;
    SampleSDL(const SampleSDL&) = delete;
    SampleSDL& operator=(const SampleSDL&) = delete;

    // This sample's own chunk: its playbacks, their limit and their end
    // when the sample goes are counted by it, even where another sample of
    // the same file shares the decoded data.
    Mix_Chunk* Chunk() const { return chunk_; }

private:
    // Declared first, so it is let go after the decoded data is freed.
    std::shared_ptr<MixerOutput> output_;
    std::shared_ptr<Mix_Chunk> decoded_;
    Mix_Chunk* chunk_ = nullptr;
};

}  // namespace audio
