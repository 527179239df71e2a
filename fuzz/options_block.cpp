// Feeds arbitrary bytes to the binary option-block reader, then checks that
// whatever it accepted survives both written forms unchanged.
#include <tinyxml.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/options.h"
#include "io/memory_stream.h"

namespace {

// Keeps every byte written to it.
class ByteSink : public io::IStream {
public:
    bool IsOpen() override { return true; }
    bool CanRead() override { return false; }
    bool CanWrite() override { return true; }
    int32_t GetSize() override { return static_cast<int32_t>(bytes.size()); }
    bool IsEof() override { return true; }
    int32_t Seek(int32_t) override { return 0; }
    int32_t Tell() override { return 0; }
    int32_t Read(void*, uint32_t) override { return 0; }
    void Write(const void* data, uint32_t count) override {
        bytes.append(static_cast<const char*>(data), count);
    }
    std::string GetName() override { return "sink"; }

    std::string bytes;
};

core::Options ReadBlock(const void* data, size_t size) {
    core::Options options;
    options.Read(core::ptr<io::IStream>(new io::MemoryStream(data, static_cast<uint32_t>(size))));
    return options;
}

std::string BinaryOf(const core::Options& options) {
    auto* sink = new ByteSink;
    core::ptr<io::IStream> stream(sink);
    options.Write(stream);
    return sink->bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const core::Options options = ReadBlock(data, size);
    const std::string xml = options.ToXml();

    const std::string binary = BinaryOf(options);
    if (ReadBlock(binary.data(), binary.size()).ToXml() != xml) {
        std::abort();
    }

    TiXmlDocument document("options.xml");
    document.Parse(xml.c_str());
    if (document.Error() || document.RootElement() == nullptr) {
        std::abort();
    }
    if (core::Options(document.RootElement()).ToXml() != xml) {
        std::abort();
    }
    return 0;
}
