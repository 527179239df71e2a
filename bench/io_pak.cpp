/*
 * Benchmarks the pak archive reader on archives written here through the scrambling stream. One
 * benchmark looks up entries by name in a 5,000-entry table. The other reads one 64 MiB entry
 * through the descrambling entry stream, and is set against plain fread of the same byte range of
 * the same file with the same request sizes.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "io/binary.h"
#include "io/file.h"
#include "io/pak_file.h"
#include "io/pak_key.h"

namespace {

constexpr int kManyEntries = 5000;
constexpr int32_t kBigEntrySize = 64 << 20;

// A scrambled archive file in the temporary folder, removed when the process ends.
class ArchiveFile {
public:
    ArchiveFile(const std::vector<std::string>& names, int32_t entry_size) {
        // mkstemp replaces the X's with a unique name and creates the file. Only the name is kept:
        // io::File opens the path again.
        char pattern[] = "/tmp/quill-bench-XXXXXX";
        int descriptor = mkstemp(pattern);
        if (descriptor >= 0) {
            close(descriptor);
        }
        path_ = pattern;
        // Written in order: the entry count, then each name with offset i * entry_size and size
        // entry_size, then every entry's bytes, all through the XOR key.
        core::ptr<io::IStream> out(new io::File(path_, io::File::kWrite));
        out->SetXorKey(io::kPakScrambleKey);
        io::WriteInt(out, static_cast<int32_t>(names.size()));
        for (size_t i = 0; i < names.size(); ++i) {
            io::WriteString(out, names[i]);
            io::WriteInt(out, static_cast<int32_t>(i) * entry_size);
            io::WriteInt(out, entry_size);
        }
        std::vector<uint8_t> bytes(static_cast<size_t>(entry_size));
        for (size_t i = 0; i < bytes.size(); ++i) {
            // Truncating i * 131 to a byte gives a varying pattern, and every entry gets the same
            // bytes.
            bytes[i] = static_cast<uint8_t>(i * 131);
        }
        for (size_t i = 0; i < names.size(); ++i) {
            out->Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
        }
    }
    ~ArchiveFile() { std::remove(path_.c_str()); }

    const std::string& Path() const { return path_; }
    core::ptr<io::IStream> Open() const {
        return core::ptr<io::IStream>(new io::File(path_, io::File::kRead));
    }

private:
    std::string path_;
};

const char kBigName[] = "data/music/long.ogg";
// Where the big entry's bytes start: the count, then one table entry.
constexpr long kBigEntryStart = 4 + 4 + (sizeof kBigName - 1) + 8;

const ArchiveFile& BigArchive() {
    // Written once, on first use, and shared by both read benchmarks; the static's destructor
    // removes the file at exit.
    static const ArchiveFile archive({kBigName}, kBigEntrySize);
    return archive;
}

std::vector<std::string> ResourceNames() {
    std::vector<std::string> names;
    for (int i = 0; i < kManyEntries; ++i) {
        // Unique names spread over 50 folders, e.g. i = 123 gives data/gfx/set_23/tile_123.png.
        names.push_back("data/gfx/set_" + std::to_string(i % 50) + "/tile_" + std::to_string(i) +
                        ".png");
    }
    return names;
}

// Opening (and releasing) an entry by name in a table of 5,000 entries.
void BM_OpenEntryByName(benchmark::State& state) {
    const std::vector<std::string> names = ResourceNames();
    ArchiveFile archive(names, 16);
    io::PakFile pak;
    pak.Open(archive.Open(), false);
    size_t next = 0;
    for (auto _ : state) {
        core::ptr<io::IStream> entry = pak.OpenEntry(names[next]);
        benchmark::DoNotOptimize(entry.get());
        // 7919 shares no factor with 5,000, so lookups visit every name once before any repeats,
        // in a scattered order.
        next = (next + 7919) % names.size();
    }
}
BENCHMARK(BM_OpenEntryByName)->Repetitions(9)->ReportAggregatesOnly(true);

// Reading a 64 MiB entry whole or in 64 KiB requests, descrambled on the way...
void BM_ReadBigEntry(benchmark::State& state) {
    const auto request = static_cast<uint32_t>(state.range(0));
    io::PakFile pak;
    pak.Open(BigArchive().Open(), false);
    core::ptr<io::IStream> entry = pak.OpenEntry(kBigName);
    std::vector<uint8_t> buffer(request);
    for (auto _ : state) {
        // Each iteration rewinds the entry and reads until Read returns 0 at its end.
        entry->Seek(0);
        while (entry->Read(buffer.data(), request) > 0) {
        }
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(state.iterations() * int64_t{kBigEntrySize});
}
BENCHMARK(BM_ReadBigEntry)->Arg(64 << 10)->Arg(kBigEntrySize)->Unit(benchmark::kMillisecond);

// ...against plain fread of the same bytes of the same file, the same way.
void BM_FreadSameBytes(benchmark::State& state) {
    const auto request = static_cast<size_t>(state.range(0));
    std::FILE* file = std::fopen(BigArchive().Path().c_str(), "rb");
    std::vector<uint8_t> buffer(request);
    for (auto _ : state) {
        // Rewinds to the entry's first byte, because the last iteration left the file position at
        // its end.
        std::fseek(file, kBigEntryStart, SEEK_SET);
        size_t left = kBigEntrySize;
        while (left > 0) {
            // min keeps the last request inside the entry; a read of 0 bytes ends the loop early.
            size_t got = std::fread(buffer.data(), 1, std::min(left, request), file);
            if (got == 0) {
                break;
            }
            left -= got;
        }
        benchmark::DoNotOptimize(buffer.data());
    }
    std::fclose(file);
    state.SetBytesProcessed(state.iterations() * int64_t{kBigEntrySize});
}
BENCHMARK(BM_FreadSameBytes)->Arg(64 << 10)->Arg(kBigEntrySize)->Unit(benchmark::kMillisecond);

}  // namespace
