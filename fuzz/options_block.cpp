// Feeds arbitrary bytes to the binary option-block reader, then checks that
// whatever it accepted survives both written forms unchanged.
#include <tinyxml.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/options.h"
#include "io/memory_stream.h"
#include "support/byte_sink.h"

namespace {

// Wraps the bytes in a memory stream, narrowing the size to 32 bits, and returns whatever options
// Read filled in.
core::Options ReadBlock(const void* data, size_t size) {
    core::Options options;
    options.Read(core::ptr<io::IStream>(new io::MemoryStream(data, static_cast<uint32_t>(size))));
    return options;
}

// The raw sink pointer is kept so its bytes can still be read after the stream pointer has taken
// the sink.
std::string BinaryOf(const core::Options& options) {
    auto* sink = new testsupport::ByteSink;
    core::ptr<io::IStream> stream(sink);
    options.Write(stream);
    return sink->bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const core::Options options = ReadBlock(data, size);
    const std::string xml = options.ToXml();

    const std::string binary = BinaryOf(options);
    // The binary form written out must read back to the same XML text.
    if (ReadBlock(binary.data(), binary.size()).ToXml() != xml) {
        std::abort();
    }

    TiXmlDocument document("options.xml");
    document.Parse(xml.c_str());
    if (document.Error() || document.RootElement() == nullptr) {
        std::abort();
    }
    // The parsed XML root must also build options whose XML text is identical.
    if (core::Options(document.RootElement()).ToXml() != xml) {
        std::abort();
    }
    return 0;
}
