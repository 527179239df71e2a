#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace audio {

// Sounds decoded into the open mixer's format, by the file bytes they came
// from, for as long as a sample holds them. A file loaded again while an
// earlier load of it is still held (an effect template's sound after the
// sample cache was emptied for a new screen) gets the same decoded data
// instead of a second copy.
class DecodedSounds {
public:
    // The decoded sound of these bytes; null when the mixer cannot decode
    // them (Mix_GetError says why). Never played itself: each sample plays
    // its own chunk over the data.
    std::shared_ptr<Mix_Chunk> Decode(const std::vector<uint8_t>& bytes);

private:
    std::map<std::vector<uint8_t>, std::weak_ptr<Mix_Chunk>> held_;
};

}  // namespace audio
