#include "render/image_decoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "image_bytes.h"

namespace {

std::vector<uint8_t> Bytes(const std::string& file) {
    return std::vector<uint8_t>(file.begin(), file.end());
}

// A picture decoded into a frame is the plain decode, row for row, in the
// middle of transparent black; rows of a different length from the frame's
// show any stride miscounted.
TEST(ImageDecoderTest, AFramedPictureIsThePlainDecodeInsideATransparentFrame) {
    std::vector<uint32_t> texels(5 * 3);
    for (size_t i = 0; i < texels.size(); ++i) {
        texels[i] = 0xFF000000u | static_cast<uint32_t>(i * 0x0F0D0B);
    }
    texels[1] = 0x80405060u;
    const struct {
        const char* kind;
        std::string file;
    } cases[] = {
        {"png", rendertest::PngBytes(5, 3, texels)},
        {"jpeg", rendertest::JpegBytes(5, 3, texels)},
    };
    for (const auto& c : cases) {
        for (int32_t border : {0, 1, 3}) {
            SCOPED_TRACE(std::string(c.kind) + " border " + std::to_string(border));
            render::DecodedImage plain;
            render::DecodedImage framed;
            std::string error;
            ASSERT_TRUE(render::DecodeImage(Bytes(c.file), &plain, &error)) << error;
            ASSERT_TRUE(render::DecodeImageFramed(Bytes(c.file), border, &framed, &error)) << error;
            ASSERT_EQ(framed.width, 5 + 2 * border);
            ASSERT_EQ(framed.height, 3 + 2 * border);
            ASSERT_EQ(framed.pixels.size(), static_cast<size_t>(framed.width * framed.height));
            for (int32_t y = 0; y < framed.height; ++y) {
                for (int32_t x = 0; x < framed.width; ++x) {
                    const bool inside = x >= border && x < 5 + border && y >= border &&
                                        y < 3 + border;
                    const uint32_t expected =
                        inside ? plain.pixels[static_cast<size_t>((y - border) * 5 + x - border)]
                               : 0u;
                    EXPECT_EQ(framed.pixels[static_cast<size_t>(y * framed.width + x)], expected)
                        << x << "," << y;
                }
            }
        }
    }
}

}  // namespace
