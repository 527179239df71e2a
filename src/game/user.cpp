#include "game/user.h"

#include "io/binary.h"

namespace game {

namespace {

int64_t BytesLeft(const core::ptr<io::IStream>& stream) {
    return int64_t{stream->GetSize()} - stream->Tell();
}

// Steps over one length-prefixed string without reading it.
bool SkipString(const core::ptr<io::IStream>& stream) {
    if (BytesLeft(stream) < 4) {
        return false;
    }
    int32_t length = io::ReadInt(stream);
    if (length < 0 || length > BytesLeft(stream)) {
        return false;
    }
    stream->Seek(stream->Tell() + length);
    return true;
}

// Walks the record's structure first, so that a damaged record is refused as
// a whole instead of being half read into a profile.
bool RecordFits(const core::ptr<io::IStream>& stream) {
    if (!SkipString(stream) || BytesLeft(stream) < 4) {
        return false;
    }
    int32_t count = io::ReadInt(stream);
    // Each pair takes at least two lengths of four bytes.
    if (count < 0 || int64_t{count} * 8 > BytesLeft(stream)) {
        return false;
    }
    for (int32_t pair = 0; pair < count; ++pair) {
        if (!SkipString(stream) || !SkipString(stream)) {
            return false;
        }
    }
    return true;
}

}  // namespace

User::User(const std::string& name) : name_(name) {}

bool User::Read(const core::ptr<io::IStream>& stream) {
    if (!stream || !stream->IsOpen()) {
        return false;
    }
    int32_t start = stream->Tell();
    if (!RecordFits(stream)) {
        return false;
    }
    stream->Seek(start);
    name_ = io::ReadString(stream);
    options_.Read(stream);
    return true;
}

void User::Write(const core::ptr<io::IStream>& stream) const {
    io::WriteString(stream, name_);
    options_.Write(stream);
}

}  // namespace game
