#pragma once

#include <cstdint>
#include <string>

namespace io {

// A source or sink of bytes with a position. Files, memory buffers and
// windows onto other streams all look the same to their readers.
class IStream {
public:
    virtual ~IStream() = default;

    virtual bool IsOpen() = 0;
    virtual bool CanRead() = 0;
    virtual bool CanWrite() = 0;
    virtual int32_t GetSize() = 0;
    // The position is at or past the end.
    virtual bool IsEof() = 0;
    // Moves to an absolute position and returns the position reached.
    virtual int32_t Seek(int32_t position) = 0;
    virtual int32_t Tell() = 0;
    // Reads up to count bytes and returns how many were delivered.
    virtual int32_t Read(void* buffer, uint32_t count) = 0;
    // Reads up to count bytes from an absolute position. Streams that can read
    // there directly leave their own position alone; the rest seek first.
    virtual int32_t ReadAt(int32_t position, void* buffer, uint32_t count) {
        Seek(position);
        return Read(buffer, count);
    }
    virtual void Write(const void* data, uint32_t count) = 0;
    virtual std::string GetName() = 0;
    // Scrambles every later byte read or written with the key; most streams ignore it.
    virtual void SetXorKey(uint8_t /*key*/) {}
};

}  // namespace io
