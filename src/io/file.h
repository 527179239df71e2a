#pragma once

#include <cstdio>

#include "io/stream.h"

namespace io {

// A file on disk, opened by the constructor and closed by the destructor.
// Every write reaches the disk at once. Opening, seeking and reading are
// file work (core::FileWork); writing is not, since the log writes through
// a File and its lines are the writer's own time: writers of the player's
// files mark their writes themselves.
class File : public IStream {
public:
    static constexpr uint32_t kRead = 1;
    static constexpr uint32_t kWrite = 2;   // creates the file, or empties it
    static constexpr uint32_t kAppend = 4;  // writes at the end; CanWrite still says false
    // Added to a write mode: the C library keeps no buffer, so each Write goes
    // to the system in one call, however long, and what another descriptor
    // writes meanwhile lands before or after it, never inside. Reads would
    // then cost a call each, so only the log takes it.
    static constexpr uint32_t kUnbuffered = 8;

    // An empty path is logged and leaves the file closed.
    File(const std::string& path, uint32_t mode);
    // An empty path silently leaves the file closed.
    File(const char* path, uint32_t mode);
    ~File() override;
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    bool IsOpen() override { return open_; }
    bool CanRead() override { return (mode_ & kRead) != 0; }
    bool CanWrite() override { return (mode_ & kWrite) != 0; }
    int32_t GetSize() override;
    // Set by a read that hit the end, cleared by a seek; always true when closed.
    bool IsEof() override;
    // Positions beyond the end are allowed, as the C library allows them.
    int32_t Seek(int32_t position) override;
    int32_t Tell() override;
    int32_t Read(void* buffer, uint32_t count) override;
    // Goes straight to the disk past the C library's buffer, so the position
    // and the end-of-file flag stay as they were.
    int32_t ReadAt(int32_t position, void* buffer, uint32_t count) override;
    void Write(const void* data, uint32_t count) override;
    std::string GetName() override { return path_; }
    void SetXorKey(uint8_t key) override;

private:
    void Open();

    uint32_t mode_;
    std::FILE* file_ = nullptr;
    bool open_ = false;
    std::string path_;
    bool xor_enabled_ = false;
    uint8_t xor_key_ = 0;
};

}  // namespace io
