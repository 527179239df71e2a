#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "audio/idevice.h"
#include "audio/mixer_output.h"

namespace audio {

// A sound file decoded while it plays, from its bytes held in memory.
class StreamSDL : public IStream {
public:
    // Without an output, an empty handle or undecodable bytes leave the
    // stream without a decoder, silently: it plays nothing. The stream keeps
    // its share of the output.
    StreamSDL(const core::ptr<io::IStream>& bytes, const std::shared_ptr<MixerOutput>& output);
    // The decoder reads from the bytes, so it is stopped and freed first.
    ~StreamSDL() override;
    StreamSDL(const StreamSDL&) = delete;
    StreamSDL& operator=(const StreamSDL&) = delete;

    Mix_Music* Decoder() const { return decoder_; }

private:
    // Declared first, so it is let go after the decoder is freed.
    std::shared_ptr<MixerOutput> output_;
    std::vector<uint8_t> buffer_;
    Mix_Music* decoder_ = nullptr;
};

}  // namespace audio
