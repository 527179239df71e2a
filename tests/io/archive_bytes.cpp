/*
 * Writes archive bytes straight from the layout: the entry count, then for each entry its name
 * length, the name, its offset into the data area and its size, then all entry data back to back;
 * Scrambled XORs every byte with io::kPakScrambleKey. For entries "a" of 3 bytes and "bc" of 2,
 * the offsets are 0 and 3.
 */
#include "archive_bytes.h"

#include "io/pak_key.h"

namespace archivebytes {

namespace {

void AppendInt(std::string& bytes, int32_t value) {
    // Four zero bytes are appended first so PutInt can overwrite them in place.
    bytes.append(4, '\0');
    PutInt(bytes, bytes.size() - 4, value);
}

}  // namespace

std::string Plain(const std::vector<Stored>& entries) {
    std::string bytes;
    AppendInt(bytes, static_cast<int32_t>(entries.size()));
    // Offsets count from the start of the data area, not the start of the file.
    int32_t offset = 0;
    for (const Stored& entry : entries) {
        AppendInt(bytes, static_cast<int32_t>(entry.name.size()));
        bytes += entry.name;
        AppendInt(bytes, offset);
        AppendInt(bytes, static_cast<int32_t>(entry.bytes.size()));
        offset += static_cast<int32_t>(entry.bytes.size());
    }
    for (const Stored& entry : entries) {
        bytes += entry.bytes;
    }
    return bytes;
}

std::string Scrambled(std::string plain) {
    for (char& byte : plain) {
        byte = static_cast<char>(byte ^ io::kPakScrambleKey);
    }
    return plain;
}

void PutInt(std::string& bytes, size_t position, int32_t value) {
    const auto word = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) {
        // The lowest byte comes first: 0x01020304 is written as 04 03 02 01.
        bytes[position + i] = static_cast<char>(word >> (8 * i));
    }
}

}  // namespace archivebytes
