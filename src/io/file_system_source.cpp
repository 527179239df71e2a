#include "io/file_system_source.h"

#include <memory>

#include "io/file.h"

namespace io {

FileSystemSource::FileSystemSource(std::string prefix) : prefix_(std::move(prefix)) {}

core::ptr<IStream> FileSystemSource::Open(const std::string& path) {
    auto file = std::make_unique<File>(prefix_ + path, File::kRead);
    if (!file->IsOpen()) {
        return {};
    }
    return core::ptr<IStream>(file.release());
}

}  // namespace io
