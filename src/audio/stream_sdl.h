#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <vector>

#include "audio/idevice.h"

namespace audio {

// A sound file decoded while it plays, from its bytes held in memory.
class StreamSDL : public IStream {
public:
    // An empty handle or undecodable bytes leave the stream without a decoder.
    explicit StreamSDL(const core::ptr<io::IStream>& bytes);
    // The decoder reads from the bytes, so it is stopped and freed first.
    ~StreamSDL() override;
    StreamSDL(const StreamSDL&) = delete;
    StreamSDL& operator=(const StreamSDL&) = delete;

    Mix_Music* Decoder() const { return decoder_; }

private:
    std::vector<uint8_t> buffer_;
    Mix_Music* decoder_ = nullptr;
};

}  // namespace audio
