/*
 * Tests DecodeImage and DecodeImageFramed, which turn PNG or JPEG bytes into a DecodedImage
 * holding a width, a height and A8R8G8B8 pixels. The framed version places the picture inside a
 * border of transparent black. The first test compares a framed decode with the plain decode of
 * the same bytes. The second writes PNGs with libpng in many colour types, bit depths and
 * colour-space chunks, and expects the stored values back unchanged.
 */
#include "render/image_decoder.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "image_bytes.h"
#include "support/temp_dir.h"

namespace {

// Copies the file's bytes into the vector the decoder takes.
std::vector<uint8_t> Bytes(const std::string& file) {
    return std::vector<uint8_t>(file.begin(), file.end());
}

// A picture decoded into a frame is the plain decode, row for row, in the
// middle of transparent black; rows of a different length from the frame's
// show any stride miscounted.
TEST(ImageDecoderTest, AFramedPictureIsThePlainDecodeInsideATransparentFrame) {
    // Fifteen opaque texels of differing colours; texel 1 is then made half transparent.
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
        // Border 0 must match the plain decode exactly. JPEG is lossy and drops alpha, so the
        // comparison is against the plain decode, not against the texels written.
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
                    // The picture is offset by `border` on each side; with border 3 the frame is
                    // 11 x 9 and the picture covers x 3..7 and y 3..5.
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

// A small PNG as a paint program or a localiser's tool may write it: any
// colour type and depth, interlaced or not, with colour-space chunks.
struct PngFixture {
    const char* name;
    int width;
    int height;
    int colour_type;
    int depth;
    // Rows as stored, top first; 16-bit samples big-endian.
    std::vector<uint8_t> stored;
    std::vector<uint32_t> expected;
    std::function<void(png_structp, png_infop)> chunks;
    int interlace = PNG_INTERLACE_NONE;
};

void WritePng(const std::string& path, const PngFixture& fixture) {
    FILE* file = std::fopen(path.c_str(), "wb");
    // An ASSERT here returns from this helper only, and the calling test goes on.
    ASSERT_NE(file, nullptr) << path;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(fixture.width),
                 static_cast<png_uint_32>(fixture.height), fixture.depth, fixture.colour_type,
                 fixture.interlace, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Extra chunks are set before png_write_info so that they are written ahead of the image data.
    if (fixture.chunks) {
        fixture.chunks(png, info);
    }
    png_write_info(png, info);
    // libpng computes the row size from the width, depth and colour type: 16-bit RGB 2 wide takes
    // 2 * 3 * 2 = 12 bytes, which matches that fixture's stored size.
    const size_t row_bytes = png_get_rowbytes(png, info);
    ASSERT_EQ(fixture.stored.size(), row_bytes * static_cast<size_t>(fixture.height));
    std::vector<png_bytep> rows;
    for (int y = 0; y < fixture.height; ++y) {
        // png_write_image takes non-const row pointers, so the stored bytes are cast.
        rows.push_back(const_cast<png_bytep>(fixture.stored.data()) + row_bytes * y);
    }
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    // The libpng structures are released before the file is closed.
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

// Texels as hex A8R8G8B8 words, for a failure to show which channel moved.
std::string Hex(const std::vector<uint32_t>& texels) {
    std::string text;
    char word[10];
    for (uint32_t texel : texels) {
        // The buffer holds a space, eight hex digits and the terminating NUL: 10 characters.
        std::snprintf(word, sizeof(word), " %08X", texel);
        text += word;
    }
    return text;
}

void TagGamma1(png_structp png, png_infop info) {
    // Declares a gamma of 1.0, that is, linear samples, which the decoder must not convert.
    png_set_gAMA(png, info, 1.0);
}

// A picture's texels are the values it stores, whatever its depth or the
// colour space it names: the game's pictures are drawn in the values they
// hold, and a gamma or linear-light conversion would shift every colour.
// 16-bit samples are multiples of 0x101, so cutting and rounding agree.
TEST(ImageDecoderTest, PngTexelsAreTheStoredValuesWhateverTheDepthOrColourSpace) {
    // tRNS gives alpha only to the first two palette entries, so the third stays opaque, as the
    // expected 0xFF010203 shows.
    static const png_color kPalette[] = {{0xFF, 0x00, 0x00}, {0x10, 0x20, 0x30}, {0x01, 0x02, 0x03}};
    static const png_byte kPaletteAlpha[] = {0x00, 0x80};
    // Stored bytes R, G, B, A come back as A8R8G8B8: 80 40 C0 7F becomes 0x7F8040C0; for a 16-bit
    // sample such as 0x8080, the top byte 0x80 is kept.
    const PngFixture fixtures[] = {
        {"8-bit RGBA", 2, 1, PNG_COLOR_TYPE_RGB_ALPHA, 8,
         {0x80, 0x40, 0xC0, 0x7F, 0x01, 0xFE, 0x10, 0xFF},
         {0x7F8040C0u, 0xFF01FE10u}, nullptr},
        {"16-bit RGB", 2, 1, PNG_COLOR_TYPE_RGB, 16,
         {0x80, 0x80, 0x40, 0x40, 0xC0, 0xC0, 0x12, 0x12, 0x00, 0x00, 0xFF, 0xFF},
         {0xFF8040C0u, 0xFF1200FFu}, nullptr},
        {"16-bit RGBA, alpha kept", 1, 1, PNG_COLOR_TYPE_RGB_ALPHA, 16,
         {0x20, 0x20, 0x40, 0x40, 0x60, 0x60, 0x80, 0x80},
         {0x80204060u}, nullptr},
        {"16-bit RGB, gAMA 1.0", 1, 1, PNG_COLOR_TYPE_RGB, 16,
         {0x80, 0x80, 0x40, 0x40, 0xC0, 0xC0},
         {0xFF8040C0u}, &TagGamma1},
        {"8-bit RGB, gAMA 1.0", 2, 1, PNG_COLOR_TYPE_RGB, 8,
         {0x80, 0x40, 0xC0, 0x10, 0x20, 0x30},
         {0xFF8040C0u, 0xFF102030u}, &TagGamma1},
        {"8-bit RGBA, sRGB", 1, 1, PNG_COLOR_TYPE_RGB_ALPHA, 8,
         {0x80, 0x40, 0xC0, 0x40},
         {0x408040C0u},
         [](png_structp png, png_infop info) {
             // Writes sRGB together with matching gAMA and cHRM chunks, yet the texel expected is
             // still the stored one.
             png_set_sRGB_gAMA_and_cHRM(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
         }},
        {"4-bit palette with transparency", 3, 1, PNG_COLOR_TYPE_PALETTE, 4,
         {0x01, 0x20},
         {0x00FF0000u, 0x80102030u, 0xFF010203u},
         [](png_structp png, png_infop info) {
             png_set_PLTE(png, info, kPalette, 3);
             png_set_tRNS(png, info, kPaletteAlpha, 2, nullptr);
         }},
        {"8-bit grey with alpha", 2, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8,
         {0x55, 0x99, 0xF0, 0xFF},
         {0x99555555u, 0xFFF0F0F0u}, nullptr},
        {"2-bit grey", 4, 1, PNG_COLOR_TYPE_GRAY, 2,
         {0x1B},
         {0xFF000000u, 0xFF555555u, 0xFFAAAAAAu, 0xFFFFFFFFu}, nullptr},
        {"8-bit RGB, interlaced", 3, 3, PNG_COLOR_TYPE_RGB, 8,
         {0x01, 0x02, 0x03, 0x11, 0x12, 0x13, 0x21, 0x22, 0x23,
          0x31, 0x32, 0x33, 0x41, 0x42, 0x43, 0x51, 0x52, 0x53,
          0x61, 0x62, 0x63, 0x71, 0x72, 0x73, 0x81, 0x82, 0x83},
         {0xFF010203u, 0xFF111213u, 0xFF212223u, 0xFF313233u, 0xFF414243u, 0xFF515253u,
          0xFF616263u, 0xFF717273u, 0xFF818283u},
         nullptr, PNG_INTERLACE_ADAM7},
    };
    testsupport::TempDir folder;
    for (const PngFixture& fixture : fixtures) {
        SCOPED_TRACE(fixture.name);
        // Every fixture overwrites the same picture.png before it is decoded.
        WritePng(folder.File("picture.png"), fixture);
        render::DecodedImage image;
        std::string error;
        ASSERT_TRUE(render::DecodeImage(Bytes(folder.Read("picture.png")), &image, &error))
            << error;
        EXPECT_EQ(image.width, fixture.width);
        EXPECT_EQ(image.height, fixture.height);
        // Comparing hex strings makes a failure show which channel or which texel moved, and a
        // difference in count shows up too.
        EXPECT_EQ(Hex(image.pixels), Hex(fixture.expected));
    }
}

}  // namespace
