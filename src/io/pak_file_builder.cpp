/*
 * Builds an archive from loose files. AddEntry measures a file and places it after the last entry;
 * RemoveEntry and UpdateOffsets lay all entries out again end to end. Write emits the scrambled
 * count and the table, then each file's bytes in table order. SourceOf opens the file named by the
 * entry unless the entry already holds a source, and UpdateOffsets and Write release the held
 * sources as they go.
 */
#include <cstdio>
#include <utility>
#include <vector>

#include "io/binary.h"
#include "io/file.h"
#include "io/pak_file.h"
#include "io/pak_key.h"

// The half of the archive that writes one from loose files; only the packing
// tool uses it.

namespace io {

namespace {

// Without a held source, each call opens the file by its name anew.
core::ptr<IStream> SourceOf(const PakFile::Entry& entry) {
    return entry.source ? entry.source : core::ptr<IStream>(new File(entry.name, File::kRead));
}

}  // namespace

void PakFile::AddEntry(const std::string& name) {
    // Only the new file is measured; the entries before it keep their layout,
    // so packing n files opens n files rather than n * n.
    Entry entry;
    entry.name = name;
    if (!entries_.empty()) {
        // A new entry starts where the last one ends: after entries of sizes 10 and 5 at offsets 0
        // and 10, the next lands at 15.
        entry.offset = entries_.back().offset + entries_.back().size;
    }
    // entry.source stays empty, so Write opens the file again by name.
    entry.size = SourceOf(entry)->GetSize();
    // emplace keeps an earlier entry of the same name in the index, matching the first-match
    // lookup.
    first_by_name_.emplace(name, entries_.size());
    entries_.push_back(std::move(entry));
}

void PakFile::RemoveEntry(const std::string& name) {
    auto found = first_by_name_.find(name);
    if (found == first_by_name_.end()) {
        return;
    }
    // Erasing shifts every later index, so the offsets are laid out again and the whole name index
    // is rebuilt.
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(found->second));
    UpdateOffsets();
    IndexNames();
}

void PakFile::UpdateOffsets() {
    int32_t end = 0;
    for (Entry& entry : entries_) {
        entry.size = SourceOf(entry)->GetSize();
        entry.offset = end;
        end += entry.size;
        // Sources are released once measured, so later steps reopen the files by name.
        entry.source.reset();
    }
}

void PakFile::Clear() {
    entries_.clear();
    first_by_name_.clear();
}

std::vector<PakFile::Entry> PakFile::CopyTable() const {
    std::vector<Entry> copy;
    copy.reserve(entries_.size());
    for (const Entry& entry : entries_) {
        Entry bare;
        bare.name = entry.name;
        bare.size = entry.size;
        copy.push_back(std::move(bare));
    }
    return copy;
}

bool PakFile::Write(const core::ptr<IStream>& destination) {
    std::puts("writing pak");
    if (!destination || !destination->IsOpen()) {
        std::puts("dst is not opened");
        return false;
    }
    destination->SetXorKey(kPakScrambleKey);
    // The count, then each entry's name, offset and size, in the order ReadTable reads them back.
    WriteInt(destination, static_cast<int32_t>(entries_.size()));
    std::printf("wrote size %zu\n", entries_.size());
    for (const Entry& entry : entries_) {
        WriteString(destination, entry.name);
        WriteInt(destination, entry.offset);
        WriteInt(destination, entry.size);
    }
    std::puts("header ");

    for (Entry& entry : entries_) {
        core::ptr<IStream> source = SourceOf(entry);
        entry.source.reset();
        std::printf("writing item %s\n", entry.name.c_str());
        const int32_t size = source->GetSize();
        std::printf("size %d\n", size);
        // The table is already written; bytes of another length would shift
        // every entry after this one.
        if (size != entry.size) {
            std::printf("%s changed size since it was measured\n", entry.name.c_str());
            return false;
        }
        // The whole file is held in memory before it is written out.
        std::vector<uint8_t> bytes(static_cast<size_t>(size));
        source->Seek(0);
        const int32_t delivered = source->Read(bytes.data(), static_cast<uint32_t>(size));
        std::puts("reading src done");
        if (delivered != size) {
            std::printf("cannot read %s\n", entry.name.c_str());
            return false;
        }
        destination->Write(bytes.data(), static_cast<uint32_t>(size));
        std::puts("writing to pak done");
        std::puts("done");
    }
    return true;
}

}  // namespace io
