#pragma once

#include <cstdint>
#include <vector>

#include "render/iindex_buffer.h"

namespace render {

// An index buffer whose device copy lives in client memory, as 16-bit or
// 32-bit indices.
class IndexBufferGL : public IIndexBuffer {
public:
    // The largest buffer the device makes, in bytes.
    static constexpr int64_t kMaxBytes = int64_t{1} << 24;

    // index_size: 2 or 4 bytes. A negative count or one above kMaxBytes
    // leaves the buffer without device memory: it does nothing and the
    // device skips it.
    IndexBufferGL(int32_t capacity, int32_t index_size);

    void SetCount(int32_t count) override { count_ = count; }
    int32_t GetCount() override { return count_; }
    int32_t GetCapacity() override { return capacity_; }
    void Lock() override;
    void Unlock() override;
    void SetIndex(int32_t index, int32_t value) override;

    bool HasDeviceBuffer() const { return !device_.empty(); }
    int32_t GetIndexSize() const { return index_size_; }
    // The largest of the first count indices, read as the device reads them.
    int32_t GetLargestIndex(int32_t count) const;
    // The indices in the device's layout: index size bytes each.
    const void* DeviceIndices() const { return device_.data(); }

private:
    std::vector<uint8_t> device_;
    bool locked_ = false;
    int32_t count_ = 0;
    int32_t capacity_ = 0;
    int32_t index_size_;
};

}  // namespace render
