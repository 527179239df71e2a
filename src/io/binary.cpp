/*
 * Encodes ints, floats, bools and length-prefixed strings for any IStream, with the byte order set
 * explicitly so the format is the same on every host. ReadWord and WriteWord do the four-byte work
 * behind the int and float calls, and WriteString reuses WriteInt for its length.
 */
#include "io/binary.h"

#include <cstring>

#include "core/log.h"

namespace io {

namespace {

uint32_t ReadWord(const core::ptr<IStream>& stream, bool* whole = nullptr) {
    uint8_t bytes[4] = {0, 0, 0, 0};
    // Bytes that are not delivered stay 0: a stream that gives only 0x34 0x12 yields 0x1234, and
    // whole is false.
    const int32_t delivered = stream ? stream->Read(bytes, sizeof bytes) : 0;
    if (whole != nullptr) {
        *whole = delivered == static_cast<int32_t>(sizeof bytes);
    }
    // Built byte by byte, so the value does not depend on the host's byte order.
    return uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 |
           uint32_t{bytes[3]} << 24;
}

void WriteWord(const core::ptr<IStream>& stream, uint32_t word) {
    if (!stream || !stream->IsOpen()) {
        return;
    }
    const uint8_t bytes[4] = {static_cast<uint8_t>(word), static_cast<uint8_t>(word >> 8),
                              static_cast<uint8_t>(word >> 16), static_cast<uint8_t>(word >> 24)};
    stream->Write(bytes, sizeof bytes);
}

}  // namespace

int32_t ReadInt(const core::ptr<IStream>& stream) {
    return static_cast<int32_t>(ReadWord(stream));
}

bool ReadInt(const core::ptr<IStream>& stream, int32_t& value) {
    bool whole = false;
    value = static_cast<int32_t>(ReadWord(stream, &whole));
    return whole;
}

float ReadFloat(const core::ptr<IStream>& stream) {
    uint32_t word = ReadWord(stream);
    float value;
    // The bit pattern is copied unchanged, not converted from an integer value.
    std::memcpy(&value, &word, sizeof value);
    return value;
}

bool ReadBool(const core::ptr<IStream>& stream) {
    uint8_t byte = 0;
    if (stream) {
        stream->Read(&byte, 1);
    }
    return byte != 0;
}

bool ReadString(const core::ptr<IStream>& stream, std::string& text) {
    text.clear();
    int32_t length = ReadInt(stream);
    if (length == 0) {
        return true;
    }
    // The length comes from the file; nothing is allocated before it is
    // checked against what the stream can still deliver.
    int32_t left = stream ? stream->GetSize() - stream->Tell() : 0;
    if (length < 0 || length > left) {
        core::Log::Instance()->Printf("Damaged string length %d in %s", length,
                                      stream ? stream->GetName().c_str() : "");
        return false;
    }
    text.resize(static_cast<size_t>(length));
    int32_t delivered = stream->Read(text.data(), static_cast<uint32_t>(length));
    // Cut at the first zero byte: a stored "ab\0c" of length 4 becomes "ab", while the stream
    // still moves past all four bytes.
    text.resize(std::strlen(text.c_str()));
    return delivered == length;
}

std::string ReadString(const core::ptr<IStream>& stream) {
    std::string text;
    ReadString(stream, text);
    return text;
}

void WriteInt(const core::ptr<IStream>& stream, int32_t value) {
    WriteWord(stream, static_cast<uint32_t>(value));
}

void WriteFloat(const core::ptr<IStream>& stream, float value) {
    uint32_t word;
    std::memcpy(&word, &value, sizeof word);
    WriteWord(stream, word);
}

void WriteString(const core::ptr<IStream>& stream, const std::string& text) {
    if (!stream || !stream->IsOpen()) {
        return;
    }
    // The length counts every byte, including any zero byte, which ReadString would later cut at.
    WriteInt(stream, static_cast<int32_t>(text.size()));
    stream->Write(text.data(), static_cast<uint32_t>(text.size()));
}

}  // namespace io
