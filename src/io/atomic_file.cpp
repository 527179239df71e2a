#include "io/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/log.h"

namespace io {

namespace {

AtomicFile::WriteCall& CurrentWriteCall() {
    static AtomicFile::WriteCall call;
    return call;
}

ssize_t WriteSome(int descriptor, const void* data, size_t count) {
    const AtomicFile::WriteCall& call = CurrentWriteCall();
    return call ? call(descriptor, data, count) : ::write(descriptor, data, count);
}

std::string FolderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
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
    if (path.empty()) {
        failed_ = true;
        core::Log::Instance()->Printf("AtomicFile: no file name given");
        return;
    }
    std::vector<char> name(path.begin(), path.end());
    const char kSuffix[] = ".tmp.XXXXXX";
    name.insert(name.end(), kSuffix, kSuffix + sizeof(kSuffix));
    descriptor_ = ::mkostemp(name.data(), O_CLOEXEC);
    if (descriptor_ < 0) {
        Fail("cannot create a temporary file for");
        return;
    }
    temporary_path_ = name.data();
}

AtomicFile::~AtomicFile() {
    Discard();
}

int32_t AtomicFile::GetSize() {
    if (descriptor_ < 0) {
        return 0;
    }
    off_t position = ::lseek(descriptor_, 0, SEEK_CUR);
    off_t size = ::lseek(descriptor_, 0, SEEK_END);
    ::lseek(descriptor_, position, SEEK_SET);
    return static_cast<int32_t>(size);
}

int32_t AtomicFile::Seek(int32_t position) {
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
    const char* bytes = static_cast<const char*>(data);
    size_t left = count;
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
    // A failed creation or write has been logged already.
    if (descriptor_ < 0 || failed_) {
        Discard();
        return false;
    }
    if (::fsync(descriptor_) != 0) {
        Fail("cannot flush");
        Discard();
        return false;
    }
    int descriptor = descriptor_;
    descriptor_ = -1;
    if (::close(descriptor) != 0) {
        Fail("cannot close");
        Discard();
        return false;
    }
    if (::rename(temporary_path_.c_str(), path_.c_str()) != 0) {
        Fail("cannot rename over");
        Discard();
        return false;
    }
    temporary_path_.clear();
    SyncFolder(path_);
    return true;
}

void AtomicFile::SetWriteCall(WriteCall call) {
    CurrentWriteCall() = std::move(call);
}

void AtomicFile::Fail(const char* step) {
    failed_ = true;
    core::Log::Instance()->Printf("AtomicFile: %s %s: %s", step, path_.c_str(),
                                  std::strerror(errno));
}

void AtomicFile::Discard() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
    if (!temporary_path_.empty()) {
        ::unlink(temporary_path_.c_str());
        temporary_path_.clear();
    }
}

}  // namespace io
