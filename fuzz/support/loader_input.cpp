/*
 * Routes the fuzzer's bytes to the resource loader under one fixed name. The first use of Source
 * clears the loader's sources, then adds an InputSource with a file system source after it.
 * LoaderInput points that source at the bytes while it lives. Its destructor drops the bytes and
 * clears the XML document cache.
 */
#include "support/loader_input.h"

#include <string>

#include "io/file_system_source.h"
#include "io/loader.h"
#include "io/memory_stream.h"
#include "io/xml_document_cache.h"

namespace fuzz {

const char kInputName[] = "fuzz/input.xml";

namespace {

class InputSource : public io::Loader::Source {
public:
    core::ptr<io::IStream> Open(const std::string& path) override {
        // Any other path, or no live input, gives an empty stream.
        if (path != kInputName || data == nullptr) {
            return {};
        }
        return core::ptr<io::IStream>(new io::MemoryStream(data, static_cast<uint32_t>(size)));
    }

    const uint8_t* data = nullptr;
    size_t size = 0;
};

InputSource& Source() {
    static InputSource* source = [] {
        auto* created = new InputSource;
        io::Loader* loader = io::Loader::Instance();
        loader->ClearSources();
        loader->AddSource(core::ptr<io::Loader::Source>(created));
        loader->AddSource(core::ptr<io::Loader::Source>(new io::FileSystemSource()));
        return created;
    }();
    return *source;
}

}  // namespace

LoaderInput::LoaderInput(const uint8_t* data, size_t size) {
    Source().data = data;
    Source().size = size;
}

LoaderInput::~LoaderInput() {
    Source().data = nullptr;
    io::XmlDocumentCache::Instance()->Clear();
}

}  // namespace fuzz
