#pragma once

#include <cstdint>
#include <string>

#include "core/ptr.h"
#include "io/stream.h"

namespace io {

// The binary layout of every binary file: little-endian int32 and float,
// one byte per bool, and a string as an int32 length followed by exactly that
// many bytes. Short reads leave the missing bytes at 0; an empty handle reads
// as 0 and takes no writes.

int32_t ReadInt(const core::ptr<IStream>& stream);
// The same into value; false when the stream ended before the four bytes.
bool ReadInt(const core::ptr<IStream>& stream, int32_t& value);
float ReadFloat(const core::ptr<IStream>& stream);
bool ReadBool(const core::ptr<IStream>& stream);

// The stored bytes up to the first zero byte among them; the stream moves past
// all of them. A length below 0 or beyond the bytes left in the stream is
// damage: the text is "", false is returned, a line is logged, and the stream
// is left just after the length. A stream that delivers fewer bytes than it
// claimed to hold gives the delivered part and false.
bool ReadString(const core::ptr<IStream>& stream, std::string& text);
// The same, giving "" on damage.
std::string ReadString(const core::ptr<IStream>& stream);

// The writers write only to an open stream and report nothing.
void WriteInt(const core::ptr<IStream>& stream, int32_t value);
void WriteFloat(const core::ptr<IStream>& stream, float value);
void WriteString(const core::ptr<IStream>& stream, const std::string& text);

}  // namespace io
