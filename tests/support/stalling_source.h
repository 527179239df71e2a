#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "io/file_system_source.h"
#include "io/loader.h"

namespace testsupport {

// A folder as a slow disk serves it: the named files wait before they open
// and before every read, as a disk spinning up or a network folder makes the
// game wait. Every other file comes at once. The streams it gives are
// windows onto the waiting file, as the archive's entries are.
class StallingSource : public io::Loader::Source {
public:
    // `folder` goes in front of the names as a folder source's prefix; the
    // working folder by default.
    StallingSource(std::set<std::string> names, std::chrono::milliseconds stall,
                   std::string folder = "");

    core::ptr<io::IStream> Open(const std::string& path) override;

    // How many times the file waited, at its opens and its reads.
    int Stalls(const std::string& name) const;

private:
    void Stall(const std::string& name);

    io::FileSystemSource folder_;
    const std::set<std::string> names_;
    const std::chrono::milliseconds stall_;
    mutable std::mutex mutex_;
    std::map<std::string, int> stalls_;
};

}  // namespace testsupport
