/*
 * Decodes sound file bytes into mixer chunks and lets every caller holding identical bytes share
 * one decoded chunk, keyed by the full byte contents.
 */
#include "audio/decoded_sounds.h"

namespace audio {

std::shared_ptr<Mix_Chunk> DecodedSounds::Decode(const std::vector<uint8_t>& bytes) {
    // Pruning comes first, so any entry found below is still alive and lock yields a held chunk.
    for (auto entry = held_.begin(); entry != held_.end();) {
        entry = entry->second.expired() ? held_.erase(entry) : std::next(entry);
    }
    const auto found = held_.find(bytes);
    if (found != held_.end()) {
        return found->second.lock();
    }
    Mix_Chunk* chunk =
        Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (chunk == nullptr) {
        return nullptr;
    }
    std::shared_ptr<Mix_Chunk> decoded(chunk, Mix_FreeChunk);
    held_.emplace(bytes, decoded);
    return decoded;
}

}  // namespace audio
