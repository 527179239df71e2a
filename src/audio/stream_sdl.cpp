#include "audio/stream_sdl.h"

#include "audio/sound_bytes.h"

namespace audio {

StreamSDL::StreamSDL(const core::ptr<io::IStream>& bytes,
                     const std::shared_ptr<MixerOutput>& output)
    : output_(output) {
    if (!output_ || !bytes) {
        return;
    }
    buffer_ = ReadSoundBytes(bytes);
    decoder_ =
        Mix_LoadMUS_RW(SDL_RWFromConstMem(buffer_.data(), static_cast<int>(buffer_.size())), 1);
    if (decoder_ == nullptr) {
        buffer_.clear();
    }
}

StreamSDL::~StreamSDL() {
    // Freeing halts the decoder when it is the one playing.
    if (decoder_ != nullptr) {
        Mix_FreeMusic(decoder_);
    }
}

}  // namespace audio
