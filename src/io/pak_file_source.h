#pragma once

#include <string>

#include "io/loader.h"
#include "io/pak_file.h"

namespace io {

// The entries of an archive, itself found through the loader's sources as
// they stand when this source is made. A missing or damaged archive leaves
// the source empty.
class PakFileSource : public Loader::Source {
public:
    explicit PakFileSource(const std::string& archive_name);

    core::ptr<IStream> Open(const std::string& path) override;

private:
    PakFile pak_;
};

}  // namespace io
