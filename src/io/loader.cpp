#include "io/loader.h"

#include "core/file_work.h"
#include "core/log.h"
#include "io/file_system_source.h"
#include "io/resource_name.h"

namespace io {

Loader::Loader() {
    sources_.emplace_back(new FileSystemSource());
}

void Loader::AddSource(const core::ptr<Source>& source) {
    sources_.push_back(source);
}

void Loader::ClearSources() {
    sources_.clear();
}

core::ptr<IStream> Loader::Load(const std::string& path) {
    core::Log* log = core::Log::Instance();
    log->Printf("LOAD: %s", path.c_str());
    if (!IsSafeResourceName(path)) {
        log->Printf("Refused resource name outside the data folders: %s", path.c_str());
        return {};
    }
    // A name that no source has is file work too: the folders are asked all
    // the same. The "LOAD: " line is the log's, not a wait for a file.
    const core::FileWork waiting;
    for (const core::ptr<Source>& source : sources_) {
        core::ptr<IStream> stream = source->Open(path);
        if (stream) {
            return stream;
        }
    }
    return {};
}

}  // namespace io
