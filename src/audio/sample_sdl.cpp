#include "audio/sample_sdl.h"

#include "audio/sound_bytes.h"

namespace audio {

SampleSDL::SampleSDL(const core::ptr<io::IStream>& bytes,
                     const std::shared_ptr<MixerOutput>& output)
    : output_(output) {
    if (!output_ || !bytes) {
        return;
    }
    decoded_ = output_->Sounds().Decode(ReadSoundBytes(bytes));
    if (!decoded_) {
        return;
    }
    // Over the decoded data, which it does not free.
    chunk_ = Mix_QuickLoad_RAW(decoded_->abuf, decoded_->alen);
    if (chunk_ != nullptr) {
        chunk_->volume = decoded_->volume;
    }
}

SampleSDL::~SampleSDL() {
    // Freeing halts every channel still playing the chunk.
    if (chunk_ != nullptr) {
        Mix_FreeChunk(chunk_);
    }
}

}  // namespace audio
