/*
 * Serves paths as the entries of one archive, opened through the loader without preloading.
 */
#include "io/pak_file_source.h"

namespace io {

PakFileSource::PakFileSource(const std::string& archive_name) {
    pak_.Open(Loader::Instance()->Load(archive_name), false);
}

core::ptr<IStream> PakFileSource::Open(const std::string& path) {
    return pak_.OpenEntry(path);
}

}  // namespace io
