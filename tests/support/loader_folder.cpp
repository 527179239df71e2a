#include "support/loader_folder.h"

#include "io/file_system_source.h"
#include "io/loader.h"

namespace testsupport {

void LoadOnlyFrom(const std::string& folder) {
    io::Loader* loader = io::Loader::Instance();
    loader->ClearSources();
    loader->AddSource(core::ptr<io::Loader::Source>(new io::FileSystemSource(folder + "/")));
}

}  // namespace testsupport
