#include "io/file_system_source.h"

#include <sys/stat.h>

#include <memory>

#include "io/file.h"

namespace io {

FileSystemSource::FileSystemSource(std::string prefix) : prefix_(std::move(prefix)) {}

core::ptr<IStream> FileSystemSource::Open(const std::string& path) {
    // A folder opens for reading like a file here, and then reads as nothing.
    struct stat status {};
    if (stat((prefix_ + path).c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return {};
    }
    auto file = std::make_unique<File>(prefix_ + path, File::kRead);
    if (!file->IsOpen()) {
        return {};
    }
    return core::ptr<IStream>(file.release());
}

}  // namespace io
