#include "audio/sample_sdl.h"

#include "audio/sound_bytes.h"
#include "core/log.h"

namespace audio {

SampleSDL::SampleSDL(const core::ptr<io::IStream>& bytes,
                     const std::shared_ptr<MixerOutput>& output)
    : output_(output) {
    if (!output_ || !bytes) {
        return;
    }
    // The chunk keeps its own decoded copy, so the file's bytes go right away.
    const std::vector<uint8_t> data = ReadSoundBytes(bytes);
    chunk_ = Mix_LoadWAV_RW(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), 1);
    if (chunk_ == nullptr) {
        core::Log::Instance()->Printf("Error: Can't load sound %s: %s", bytes->GetName().c_str(),
                                      Mix_GetError());
    }
}

SampleSDL::~SampleSDL() {
    // Freeing halts every channel still playing the chunk.
    if (chunk_ != nullptr) {
        Mix_FreeChunk(chunk_);
    }
}

}  // namespace audio
