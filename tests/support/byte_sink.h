#pragma once

#include <cstdint>
#include <string>

#include "io/stream.h"

namespace testsupport {

// A write-only stream that keeps every byte written to it; a closed one
// stands for a file that could not be opened.
class ByteSink : public io::IStream {
public:
    explicit ByteSink(bool open = true) : open_(open) {}
    bool IsOpen() override { return open_; }
    bool CanRead() override { return false; }
    bool CanWrite() override { return true; }
    int32_t GetSize() override { return static_cast<int32_t>(bytes.size()); }
    bool IsEof() override { return true; }
    int32_t Seek(int32_t) override { return 0; }
    int32_t Tell() override { return 0; }
    int32_t Read(void*, uint32_t) override { return 0; }
    void Write(const void* data, uint32_t count) override {
        bytes.append(static_cast<const char*>(data), count);
    }
    std::string GetName() override { return "sink"; }

    std::string bytes;

private:
    bool open_;
};

}  // namespace testsupport
