#pragma once

#include <cstdint>
#include <vector>

#include "core/ptr.h"
#include "io/stream.h"

namespace audio {

// The rest of the byte stream from its current position, as far as it
// delivers; nothing for an empty handle.
std::vector<uint8_t> ReadSoundBytes(const core::ptr<io::IStream>& bytes);

}  // namespace audio
