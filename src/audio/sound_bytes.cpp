/*
 * Reads a byte stream into memory for the sound decoders.
 */
#include "audio/sound_bytes.h"

namespace audio {

std::vector<uint8_t> ReadSoundBytes(const core::ptr<io::IStream>& bytes) {
    std::vector<uint8_t> data;
    if (!bytes) {
        return data;
    }
    const int32_t size = bytes->GetSize();
    // Stopping here keeps a negative size from becoming a huge resize.
    if (size <= 0) {
        return data;
    }
    data.resize(static_cast<size_t>(size));
    const int32_t delivered = bytes->Read(data.data(), static_cast<uint32_t>(size));
    // A short read shrinks the buffer, and a failed one empties it.
    data.resize(delivered > 0 ? static_cast<size_t>(delivered) : 0);
    return data;
}

}  // namespace audio
