/*
 * Points the loader singleton at one source, either given or a file-system folder, and gives tests
 * a fixture that reads from its own temporary folder. The fixture destroys the document cache and
 * the loader afterwards so nothing loaded from one test's folder reaches the next.
 */
#include "support/loader_folder.h"

#include "io/file_system_source.h"
#include "io/loader.h"
#include "io/xml_document_cache.h"

namespace testsupport {

void LoadThrough(const core::ptr<io::Loader::Source>& source) {
    io::Loader* loader = io::Loader::Instance();
    // Clearing first makes this the only source the loader reads from.
    loader->ClearSources();
    loader->AddSource(source);
}

void LoadOnlyFrom(const std::string& folder) {
    LoadThrough(core::ptr<io::Loader::Source>(new io::FileSystemSource(folder + "/")));
}

void LoaderFolderTest::SetUp() {
    LoadOnlyFrom(dir_.Path());
}

void LoaderFolderTest::TearDown() {
    io::XmlDocumentCache::Destroy();
    io::Loader::Destroy();
}

}  // namespace testsupport
