#include "io/file_system_source.h"

#include <sys/stat.h>

#include <memory>

#include "io/file.h"

namespace io {

namespace {

// A folder opens for reading like a file here and then reads as nothing, and
// a pipe would block the open until something writes to it.
bool IsRegularFile(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

FileSystemSource::FileSystemSource(std::string prefix) : prefix_(std::move(prefix)) {}

core::ptr<IStream> FileSystemSource::Open(const std::string& path) {
    const std::string full_path = prefix_ + path;
    // An empty name goes to the file, which logs it and stays closed.
    if (!full_path.empty() && !IsRegularFile(full_path)) {
        return {};
    }
    auto file = std::make_unique<File>(full_path, File::kRead);
    if (!file->IsOpen()) {
        return {};
    }
    return core::ptr<IStream>(file.release());
}

}  // namespace io
