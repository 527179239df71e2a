/*
 * Writes a file through a temporary sibling and, on Commit, flushes it, closes it, renames it over
 * the target and then flushes the folder. Each AtomicFile owns one descriptor and one temporary
 * path from construction until Commit or Discard clears them. Two pieces of state are shared by
 * every instance in the process: the replaceable write call, and the set of temporaries still
 * being written, which keeps RemoveStaleTemporaries from deleting a live save. Every step that
 * touches the disk runs under a core::FileWork guard.
 */
#include "io/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <set>
#include <vector>

#include "core/file_work.h"
#include "core/log.h"
#include "io/scramble.h"

namespace io {

namespace {

// A function-local static shared by all instances; it stays empty until SetWriteCall stores a
// call.
AtomicFile::WriteCall& CurrentWriteCall() {
    static AtomicFile::WriteCall call;
    return call;
}

ssize_t WriteSome(int descriptor, const void* data, size_t count) {
    const AtomicFile::WriteCall& call = CurrentWriteCall();
    // An empty std::function tests false, so the real write runs unless a replacement was set.
    return call ? call(descriptor, data, count) : ::write(descriptor, data, count);
}

// For example, "a/b.dat" gives "a", "/b.dat" gives "/" and "b.dat" gives ".".
std::string FolderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A temporary file is named after its target: ".tmp." and six letters or
// digits follow the target's name.
constexpr char kTemporaryInfix[] = ".tmp.";
constexpr size_t kTemporaryLetters = 6;

bool IsTemporaryOf(const std::string& entry, const std::string& target_name) {
    const std::string prefix = target_name + kTemporaryInfix;
    // For target "save.dat", "save.dat.tmp.aB3x9Z" matches: 8 + 5 + 6 = 19 characters, and the
    // last six are all letters or digits.
    return entry.size() == prefix.size() + kTemporaryLetters &&
           entry.compare(0, prefix.size(), prefix) == 0 &&
           std::all_of(entry.begin() + static_cast<std::ptrdiff_t>(prefix.size()), entry.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Letters that differ from call to call and from process to process.
std::string TemporaryLetters() {
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // Seeded once per process from the process id and the clock, so two processes started at the
    // same moment still start apart.
    static uint64_t state = [] {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        return uint64_t(static_cast<uint32_t>(getpid())) << 32 ^
               uint64_t(static_cast<uint64_t>(now.tv_nsec)) ^
               uint64_t(static_cast<uint64_t>(now.tv_sec)) << 20;
    }();
    state = state * 6364136223846793005u + 1442695040888963407u;
    // Each letter is one base-62 digit of bits 16 and up of the state; six letters use fewer than
    // 36 of those bits.
    uint64_t bits = state >> 16;
    std::string letters;
    for (size_t i = 0; i < kTemporaryLetters; ++i) {
        letters.push_back(kLetters[bits % (sizeof kLetters - 1)]);
        bits /= sizeof kLetters - 1;
    }
    return letters;
}

// The temporary files this process is writing, which are never stale.
std::set<std::string>& OpenTemporaries() {
    static std::set<std::string> paths;
    return paths;
}

// Makes the rename itself survive a power cut. The new file is already in
// place when this fails, so a failure here is not a failed save.
void SyncFolder(const std::string& path) {
    int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        return;
    }
    ::fsync(folder);
    ::close(folder);
}

}  // namespace

AtomicFile::AtomicFile(const std::string& path) : path_(path) {
    const core::FileWork waiting;
    if (path.empty()) {
        failed_ = true;
        core::Log::Instance()->Printf("AtomicFile: no file name given");
        return;
    }
    // This runs before this object creates its own temporary; temporaries registered by other
    // saves in this process are spared.
    RemoveStaleTemporaries(path);
    // Created as a plain new file would be, so the umask applies.
    for (int attempt = 0; attempt < 100 && descriptor_ < 0; ++attempt) {
        temporary_path_ = path + kTemporaryInfix + TemporaryLetters();
        // O_EXCL makes an existing name fail with EEXIST, and only that error leads to a new name,
        // for up to 100 tries; any other error stops the loop at once.
        descriptor_ =
            ::open(temporary_path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor_ < 0 && errno != EEXIST) {
            break;
        }
    }
    if (descriptor_ < 0) {
        temporary_path_.clear();
        Fail("cannot create a temporary file for");
        return;
    }
    // Registered so that a later save of the same target in this process does not take this file
    // for a stale one.
    OpenTemporaries().insert(temporary_path_);
    struct stat target {};
    // Only an existing regular target passes its permission bits on; a first save keeps 0666 as
    // narrowed by the umask.
    if (::stat(path.c_str(), &target) == 0 && S_ISREG(target.st_mode)) {
        ::fchmod(descriptor_, target.st_mode & 07777);
    }
}

AtomicFile::~AtomicFile() {
    Discard();
}

int32_t AtomicFile::GetSize() {
    if (descriptor_ < 0) {
        return 0;
    }
    // The current position is restored, so measuring the size does not move later writes.
    off_t position = ::lseek(descriptor_, 0, SEEK_CUR);
    off_t size = ::lseek(descriptor_, 0, SEEK_END);
    ::lseek(descriptor_, position, SEEK_SET);
    return static_cast<int32_t>(size);
}

int32_t AtomicFile::Seek(int32_t position) {
    // A closed file or a negative position leaves the position unchanged and reports it as it is.
    if (descriptor_ < 0 || position < 0) {
        return Tell();
    }
    return static_cast<int32_t>(::lseek(descriptor_, position, SEEK_SET));
}

int32_t AtomicFile::Tell() {
    return descriptor_ < 0 ? 0 : static_cast<int32_t>(::lseek(descriptor_, 0, SEEK_CUR));
}

void AtomicFile::Write(const void* data, uint32_t count) {
    if (descriptor_ < 0 || failed_) {
        return;
    }
    const core::FileWork waiting;
    std::vector<uint8_t> scrambled;
    // The copy is scrambled, not the caller's buffer, which stays unchanged.
    if (scrambled_) {
        const auto* plain = static_cast<const uint8_t*>(data);
        scrambled.assign(plain, plain + count);
        Scramble(scrambled.data(), scrambled.size(), key_);
        data = scrambled.data();
    }
    const char* bytes = static_cast<const char*>(data);
    size_t left = count;
    // Partial writes continue from where they stopped: for 10 bytes, a write of 4 is followed by
    // one of 6. A zero return is given ENOSPC, so the log line names a reason.
    while (left > 0) {
        ssize_t written = WriteSome(descriptor_, bytes, left);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            if (written == 0) {
                errno = ENOSPC;
            }
            Fail("cannot write");
            return;
        }
        bytes += written;
        left -= static_cast<size_t>(written);
    }
}

bool AtomicFile::Commit() {
    const core::FileWork waiting;
    // A failed creation or write has been logged already.
    if (descriptor_ < 0 || failed_) {
        Discard();
        return false;
    }
    // The data is flushed before the rename, so the new name never points at bytes that are not
    // yet on the disk.
    if (::fsync(descriptor_) != 0) {
        Fail("cannot flush");
        Discard();
        return false;
    }
    int descriptor = descriptor_;
    // Cleared before close, so a later Discard does not close the same number a second time.
    descriptor_ = -1;
    if (::close(descriptor) != 0) {
        Fail("cannot close");
        Discard();
        return false;
    }
    // The temporary sits in the target's folder, so the rename stays within one file system and
    // replaces the target in one step.
    if (::rename(temporary_path_.c_str(), path_.c_str()) != 0) {
        Fail("cannot rename over");
        Discard();
        return false;
    }
    OpenTemporaries().erase(temporary_path_);
    // Cleared so that the destructor's Discard does not unlink the name, which now belongs to the
    // target.
    temporary_path_.clear();
    SyncFolder(path_);
    return true;
}

void AtomicFile::SetXorKey(uint8_t key) {
    scrambled_ = true;
    key_ = key;
}

void AtomicFile::RemoveStaleTemporaries(const std::string& path) {
    const core::FileWork waiting;
    const std::string folder_path = FolderOf(path);
    const std::string target_name = NameOf(path);
    DIR* folder = ::opendir(folder_path.c_str());
    if (folder == nullptr) {
        return;
    }
    std::vector<std::string> stale;
    // Names are collected first and unlinked only after closedir, so the folder does not change
    // while it is being read.
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        // Named as this process names its own, so that those it is writing are kept.
        const std::string file = path + name.substr(std::min(name.size(), target_name.size()));
        if (IsTemporaryOf(name, target_name) && OpenTemporaries().count(file) == 0) {
            stale.push_back(file);
        }
    }
    ::closedir(folder);
    for (const std::string& file : stale) {
        if (::unlink(file.c_str()) == 0) {
            core::Log::Instance()->Printf(
                "AtomicFile: removed %s, left by a save that did not finish", file.c_str());
        }
    }
}

void AtomicFile::SetWriteCall(WriteCall call) {
    CurrentWriteCall() = std::move(call);
}

void AtomicFile::Fail(const char* step) {
    failed_ = true;
    // errno is read here, so Fail must follow the failing call before anything else can change
    // errno.
    core::Log::Instance()->Printf("AtomicFile: %s %s: %s", step, path_.c_str(),
                                  std::strerror(errno));
}

// A second call finds descriptor -1 and an empty path and does nothing, so Commit's failure paths
// and the destructor can both call it.
void AtomicFile::Discard() {
    const core::FileWork waiting;
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
    if (!temporary_path_.empty()) {
        ::unlink(temporary_path_.c_str());
        OpenTemporaries().erase(temporary_path_);
        temporary_path_.clear();
    }
}

}  // namespace io
