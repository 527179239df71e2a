/*
 * Reads an archive's table from a scrambled stream, checking every count, name length and entry
 * window against the file size, then serves each entry as a ProxyStream window starting at base_,
 * the table's length, plus the entry's offset. Open sets the key, resets the state and runs
 * ReadTable, then IndexNames and, on request, Preload, which copies each entry's bytes into a
 * memory stream that owns them. A damaged table leaves the entries, the index and the stream
 * empty, so OpenEntry then returns empty handles.
 */
#include "io/pak_file.h"

#include <cstring>

#include "core/log.h"
#include "io/binary.h"
#include "io/memory_stream.h"
#include "io/pak_key.h"
#include "io/proxy_stream.h"

namespace io {

namespace {

// The smallest table entry: name length, offset and size around an empty name.
constexpr int64_t kSmallestEntry = 12;

struct OwnedBytes {
    std::vector<uint8_t> bytes;
};

// A memory stream that owns what it reads, so a preloaded entry stays valid
// for as long as any handle to it does.
class PreloadedEntry : private OwnedBytes, public MemoryStream {
public:
    // Base classes are built in declaration order, so OwnedBytes holds the moved vector before
    // MemoryStream takes its data pointer and size.
    PreloadedEntry(std::vector<uint8_t> bytes, const std::string& name)
        : OwnedBytes{std::move(bytes)},
          MemoryStream(this->bytes.data(), static_cast<uint32_t>(this->bytes.size())) {
        SetName(name);
    }
};

}  // namespace

bool PakFile::Open(const core::ptr<IStream>& stream, bool preload) {
    if (!stream) {
        return false;
    }
    // Set before the first read, since the table is scrambled along with the entries.
    stream->SetXorKey(kPakScrambleKey);
    stream_ = stream;
    entries_.clear();
    first_by_name_.clear();
    std::string damage = ReadTable();
    if (!damage.empty()) {
        core::Log::Instance()->Printf("Damaged archive %s: %s", stream->GetName().c_str(),
                                      damage.c_str());
        entries_.clear();
        stream_.reset();
        base_ = 0;
        return false;
    }
    IndexNames();
    if (preload) {
        Preload();
    }
    return true;
}

std::string PakFile::ReadTable() {
    // Every count and length in the table is checked against the bytes the
    // file still holds before anything is read or allocated for it.
    const int64_t file_size = stream_->GetSize();
    int64_t left = file_size;
    // take deducts from the bytes left without reading anything; with 20 bytes left, take(24)
    // fails and left stays 20.
    auto take = [&left](int64_t bytes) {
        if (bytes > left) {
            return false;
        }
        left -= bytes;
        return true;
    };

    stream_->Seek(0);
    if (!take(4)) {
        return "no entry count";
    }
    const int32_t count = ReadInt(stream_);
    // Each entry needs at least kSmallestEntry bytes, so 100 bytes after the count allow at most 8
    // entries; a larger count is refused before any entry is read.
    if (count < 0 || count > left / kSmallestEntry) {
        return "entry count " + std::to_string(count) + " does not fit in the file";
    }
    for (int32_t i = 0; i < count; ++i) {
        if (!take(4)) {
            return "the table runs past the end of the file";
        }
        const int32_t length = ReadInt(stream_);
        // Widening to int64_t keeps length + 8 from overflowing near the int32 limit; the 8 covers
        // the offset and size that follow the name.
        if (length < 0 || !take(int64_t{length} + 8)) {
            return "name length " + std::to_string(length) + " in entry " + std::to_string(i);
        }
        Entry entry;
        entry.name.resize(static_cast<size_t>(length));
        if (stream_->Read(entry.name.data(), static_cast<uint32_t>(length)) != length) {
            return "the table is cut short";
        }
        // Names end at their first zero byte, as every stored string does.
        entry.name.resize(std::strlen(entry.name.c_str()));
        entry.offset = ReadInt(stream_);
        entry.size = ReadInt(stream_);
        entries_.push_back(std::move(entry));
    }

    // The table's length: one entry named "a" gives 4 for the count plus 4 + 1 + 8, so base_ is 17
    // and offsets count from there.
    base_ = static_cast<int32_t>(file_size - left);
    for (const Entry& entry : entries_) {
        if (entry.offset < 0 || entry.size < 0 ||
            int64_t{base_} + entry.offset + entry.size > file_size) {
            return "entry " + entry.name + " lies outside the file";
        }
    }
    return {};
}

void PakFile::IndexNames() {
    first_by_name_.clear();
    first_by_name_.reserve(entries_.size());
    for (size_t i = 0; i < entries_.size(); ++i) {
        // emplace leaves an existing key alone, so a duplicate name keeps pointing at its first
        // entry.
        first_by_name_.emplace(entries_[i].name, i);
    }
}

void PakFile::Preload() {
    for (Entry& entry : entries_) {
        std::vector<uint8_t> bytes(static_cast<size_t>(entry.size));
        stream_->Seek(base_ + entry.offset);
        int32_t delivered = stream_->Read(bytes.data(), static_cast<uint32_t>(entry.size));
        // A short read shrinks the buffer to what arrived, and a negative result empties it.
        bytes.resize(static_cast<size_t>(std::max(delivered, 0)));
        entry.source = core::ptr<IStream>(new PreloadedEntry(std::move(bytes), entry.name));
    }
}

core::ptr<IStream> PakFile::OpenEntry(const std::string& name) const {
    auto found = first_by_name_.find(name);
    if (found == first_by_name_.end() || !stream_) {
        return {};
    }
    const Entry& entry = entries_[found->second];
    // Each call makes a new proxy over the shared archive stream, so every handle keeps its own
    // position.
    core::ptr<IStream> stream(new ProxyStream(stream_, static_cast<uint32_t>(base_ + entry.offset),
                                              static_cast<uint32_t>(entry.size), entry.name));
    stream->Seek(0);
    return stream;
}

}  // namespace io
