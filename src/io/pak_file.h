#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/ptr.h"
#include "io/stream.h"

namespace io {

// The archive "data.pak": a table of entry names, offsets and sizes, then the
// entries' bytes back to back, all scrambled with kPakScrambleKey. The reader
// hands out each entry as a stream over its own window of the archive; the
// builder half writes such an archive from loose files.
class PakFile {
public:
    struct Entry {
        std::string name;    // the resource path, compared byte for byte
        int32_t offset = 0;  // from the first byte after the table
        int32_t size = 0;
        // The preloaded bytes, or the builder's input file while it is read.
        core::ptr<IStream> source;
    };

    PakFile() = default;
    PakFile(const PakFile&) = delete;
    PakFile& operator=(const PakFile&) = delete;

    // Reads the table of an archive, replacing any table held before: the
    // entries of an earlier archive lie in that archive's stream, after that
    // archive's table, so added to this one they would open the wrong bytes. A
    // damaged table is logged and leaves the archive empty; false then, and for
    // an empty handle. With preload, every entry's bytes are also read into
    // memory as that entry's source.
    bool Open(const core::ptr<IStream>& stream, bool preload);
    // A stream over the first entry of exactly that name, at position 0, or an
    // empty handle. Each entry stream keeps its own position.
    core::ptr<IStream> OpenEntry(const std::string& name) const;
    const std::vector<Entry>& GetEntries() const { return entries_; }

    // Builder: the entry's bytes come from the file of that name.
    void AddEntry(const std::string& name);
    // Builder: drops the first entry of that name, if any.
    void RemoveEntry(const std::string& name);
    // Builder: measures every entry's file again and lays the entries out back to back.
    void UpdateOffsets();
    // Builder: forgets every entry and its source.
    void Clear();
    // Builder: the entries' names and sizes, without offsets or sources.
    std::vector<Entry> CopyTable() const;
    // Builder: writes the whole archive, printing its progress on standard
    // output. False when the destination is not open or an entry's file no
    // longer has the size measured for the table.
    bool Write(const core::ptr<IStream>& destination);

private:
    // Empty when the table is sound, else what is wrong with it.
    std::string ReadTable();
    void Preload();
    void IndexNames();

    std::vector<Entry> entries_;
    // Name to the first entry that has it, so a lookup finds what a scan in
    // table order would.
    std::unordered_map<std::string, size_t> first_by_name_;
    core::ptr<IStream> stream_;
    int32_t base_ = 0;
};

}  // namespace io
