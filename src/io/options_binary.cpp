// The binary form of core::Options lives here rather than in core because it
// reads and writes through io's streams, and io builds on core.
#include <cstdint>

#include "core/log.h"
#include "core/options.h"
#include "io/binary.h"

namespace core {

namespace {

// The smallest entry in a block: two empty strings, each a bare length.
constexpr int32_t kSmallestEntryBytes = 8;

int32_t BytesLeft(const ptr<io::IStream>& stream) {
    return stream ? stream->GetSize() - stream->Tell() : 0;
}

}  // namespace

void Options::Read(const ptr<io::IStream>& stream) {
    values_.clear();
    const int32_t count = io::ReadInt(stream);
    // The count comes from the file: it only bounds the loop, and the loop
    // also ends when the bytes left cannot hold another entry.
    const int32_t room = BytesLeft(stream) / kSmallestEntryBytes;
    if (count < 0 || count > room) {
        Log::Instance()->Printf("Damaged options block in %s: %d entries claimed, room for %d",
                                stream ? stream->GetName().c_str() : "", count, room);
    }
    for (int32_t i = 0; i < count && BytesLeft(stream) >= kSmallestEntryBytes; ++i) {
        std::string name;
        std::string text;
        if (!io::ReadString(stream, name) || !io::ReadString(stream, text)) {
            return;
        }
        values_[name] = Value(text);
    }
}

void Options::Write(const ptr<io::IStream>& stream) const {
    io::WriteInt(stream, static_cast<int32_t>(values_.size()));
    for (const auto& [name, value] : values_) {
        io::WriteString(stream, name);
        io::WriteString(stream, value.ToString());
    }
}

}  // namespace core
