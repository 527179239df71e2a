#pragma once

#include "io/stream.h"

namespace io {

// Reads straight from a caller's buffer, which must outlive the stream.
class MemoryStream : public IStream {
public:
    MemoryStream(const void* data, uint32_t size);
    // An empty stream that accepts writes and keeps nothing.
    MemoryStream() = default;

    bool IsOpen() override { return true; }
    bool CanRead() override { return (mode_ & kRead) != 0; }
    bool CanWrite() override { return (mode_ & kWrite) != 0; }
    int32_t GetSize() override { return static_cast<int32_t>(size_); }
    bool IsEof() override { return position_ >= size_; }
    // The position is taken as unsigned and limited to the size, so -1 means the end.
    int32_t Seek(int32_t position) override;
    int32_t Tell() override { return static_cast<int32_t>(position_); }
    int32_t Read(void* buffer, uint32_t count) override;
    void Write(const void*, uint32_t) override {}
    std::string GetName() override { return name_; }
    void SetName(const std::string& name) { name_ = name; }

private:
    static constexpr uint32_t kRead = 1;
    static constexpr uint32_t kWrite = 2;

    uint32_t mode_ = kWrite;
    const uint8_t* data_ = nullptr;
    uint32_t size_ = 0;
    uint32_t position_ = 0;
    std::string name_;
};

}  // namespace io
