#pragma once

#include <string>

#include "io/loader.h"

namespace io {

// Loose files below a folder. The prefix is put in front of every path as it
// is, so a folder prefix needs its own trailing slash.
class FileSystemSource : public Loader::Source {
public:
    explicit FileSystemSource(std::string prefix = "");

    core::ptr<IStream> Open(const std::string& path) override;

private:
    std::string prefix_;
};

}  // namespace io
