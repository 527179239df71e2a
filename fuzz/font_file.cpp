// Reads arbitrary bytes as a bitmap font file, then lays out and measures a
// text holding every character code.
#include <cstddef>
#include <cstdint>
#include <string>

#include "io/memory_stream.h"
#include "math/color.h"
#include "render/font_bmf.h"
#include "support/fuzz_device.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FreshDevice();
    static const std::string every_code = [] {
        std::string text;
        for (int code = 1; code < 256; ++code) {
            text.push_back(static_cast<char>(code));
        }
        return text;
    }();
    core::ptr<io::IStream> stream(new io::MemoryStream(data, static_cast<uint32_t>(size)));
    render::FontBMF font(stream);
    font.CreateText(every_code, 12, math::Color(1, 1, 1, 1));
    font.GetTextWidth(every_code);
    return 0;
}
