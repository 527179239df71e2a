/*
 * Keeps indices as raw bytes, index_size_ each, written while locked and read back by
 * GetLargestIndex at the same width.
 */
#include "render/index_buffer_gl.h"

#include <algorithm>
#include <cstring>

namespace render {

IndexBufferGL::IndexBufferGL(int32_t capacity, int32_t index_size)
    : capacity_(capacity), index_size_(index_size) {
    // The product is taken in 64 bits: capacity 5,000,000 at 4 bytes is 20,000,000, over
    // kMaxBytes, and leaves device_ empty.
    const int64_t bytes = int64_t{capacity} * index_size;
    if (capacity <= 0 || bytes > kMaxBytes) {
        return;
    }
    device_.resize(static_cast<size_t>(bytes));
}

void IndexBufferGL::Lock() {
    // Only a buffer with device memory locks, so SetIndex, which needs locked_, never writes into
    // an empty device_ although capacity_ keeps the requested count.
    if (HasDeviceBuffer()) {
        locked_ = true;
    }
}

void IndexBufferGL::Unlock() {
    locked_ = false;
}

void IndexBufferGL::SetIndex(int32_t index, int32_t value) {
    if (!locked_ || index < 0 || index >= capacity_) {
        return;
    }
    uint8_t* at = device_.data() + static_cast<size_t>(index) * index_size_;
    if (index_size_ == 2) {
        // Truncates: 70000 is stored as 4464.
        const auto low = static_cast<uint16_t>(value);
        std::memcpy(at, &low, sizeof low);
    } else {
        std::memcpy(at, &value, sizeof value);
    }
}

int32_t IndexBufferGL::GetLargestIndex(int32_t count) const {
    // Stays -1 when count is 0 or there is no device memory.
    int64_t largest = -1;
    for (int32_t i = 0; i < count && i < capacity_ && HasDeviceBuffer(); ++i) {
        const uint8_t* at = device_.data() + static_cast<size_t>(i) * index_size_;
        if (index_size_ == 2) {
            uint16_t value = 0;
            std::memcpy(&value, at, sizeof value);
            largest = std::max<int64_t>(largest, value);
        } else {
            uint32_t value = 0;
            std::memcpy(&value, at, sizeof value);
            largest = std::max<int64_t>(largest, value);
        }
    }
    return static_cast<int32_t>(std::min<int64_t>(largest, INT32_MAX));
}

}  // namespace render
