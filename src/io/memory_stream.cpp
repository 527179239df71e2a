/*
 * Reads a caller's byte buffer through a position that Seek clamps to the size and Read advances
 * by the bytes it copies.
 */
#include "io/memory_stream.h"

#include <algorithm>
#include <cstring>

namespace io {

MemoryStream::MemoryStream(const void* data, uint32_t size)
    : mode_(kRead), data_(static_cast<const uint8_t*>(data)), size_(size) {}

int32_t MemoryStream::Seek(int32_t position) {
    position_ = std::min(static_cast<uint32_t>(position), size_);
    return static_cast<int32_t>(position_);
}

int32_t MemoryStream::Read(void* buffer, uint32_t count) {
    if (IsEof()) {
        return 0;
    }
    // With size 10 and position 7, a request for 5 delivers 3 and leaves the position at 10, where
    // IsEof becomes true.
    uint32_t delivered = std::min(count, size_ - position_);
    if (delivered == 0) {
        return 0;
    }
    std::memcpy(buffer, data_ + position_, delivered);
    position_ += delivered;
    return static_cast<int32_t>(delivered);
}

}  // namespace io
