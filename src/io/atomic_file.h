#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

#include "io/stream.h"

namespace io {

// A file written in the background and put in place whole: the bytes go to a
// temporary file next to the target, and Commit flushes it to the disk and
// renames it over the target. A crash or a full disk at any moment therefore
// leaves either the old file or the new one, never a torn mix. A file that is
// not committed is thrown away and the target stays as it was. The new file
// keeps the permissions of the one it replaces; a first one gets those of a
// plain new file. All it does on the disk is file work (core::FileWork).
class AtomicFile : public IStream {
public:
    // The call that puts bytes into the temporary file, with the contract of
    // POSIX write. Tests replace it to run out of room part-way through.
    using WriteCall = std::function<ssize_t(int descriptor, const void* data, size_t count)>;

    // Creates the temporary file, after removing those that earlier saves of
    // the same target left behind when they were killed; when that fails the
    // stream is closed, the reason is logged and Commit reports the failure.
    explicit AtomicFile(const std::string& path);
    ~AtomicFile() override;
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    bool IsOpen() override { return descriptor_ >= 0; }
    bool CanRead() override { return false; }
    bool CanWrite() override { return true; }
    int32_t GetSize() override;
    bool IsEof() override { return true; }
    int32_t Seek(int32_t position) override;
    int32_t Tell() override;
    int32_t Read(void*, uint32_t) override { return 0; }
    // A failed write is remembered: every later write is skipped and Commit fails.
    void Write(const void* data, uint32_t count) override;
    std::string GetName() override { return path_; }
    // Scrambles every later byte written.
    void SetXorKey(uint8_t key) override;

    // Puts the written bytes in place of the target. False, with a log line,
    // when anything went wrong on the way; the target is then untouched.
    bool Commit();

    // nullptr restores the real system call.
    static void SetWriteCall(WriteCall call);

    // Removes the temporary files of the target that no save of this process
    // is writing: those a killed save left behind. Each removal is logged.
    static void RemoveStaleTemporaries(const std::string& path);

private:
    void Fail(const char* step);
    void Discard();

    std::string path_;
    std::string temporary_path_;
    int descriptor_ = -1;
    bool failed_ = false;
    bool scrambled_ = false;
    uint8_t key_ = 0;
};

}  // namespace io
