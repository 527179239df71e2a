/*
 * Tests render::Bitmap. It decodes in-memory PNG and JPEG streams into a bitmap with a transparent
 * one-texel border. It refuses other or broken data with a line on standard output, and refuses
 * oversized images with a log line before decoding. The Fill and CopyRect operations and
 * NextPowerOfTwo are tested too. The second constructor argument is the largest width and height
 * accepted, 1022 throughout.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "image_bytes.h"
#include "io/memory_stream.h"
#include "render/bitmap.h"
#include "render/power_of_two.h"
#include "support/log_capture.h"

// Decoding image files into bordered bitmaps, and the bitmap operations.
namespace {

using render::Bitmap;

core::ptr<io::IStream> StreamOf(const std::string& bytes) {
    return core::ptr<io::IStream>(new io::MemoryStream(bytes.data(), bytes.size()));
}

TEST(BitmapTest, ADecodedImageSitsInsideATransparentBorder) {
    const std::string png = rendertest::PngBytes(2, 1, {0xFF102030u, 0x80405060u});
    const Bitmap bitmap(StreamOf(png), 1022);
    ASSERT_TRUE(bitmap.IsLoaded());
    EXPECT_EQ(bitmap.GetWidth(), 4);
    EXPECT_EQ(bitmap.GetHeight(), 3);
    // The 2 x 1 image gains a border on every side and becomes 4 x 3. Its first texel is bitmap
    // (1, 1), at index 1 * 4 + 1 = 5, and the second is at 6. Every other texel is 0, transparent
    // black.
    std::vector<uint32_t> expected(12, 0);
    expected[5] = 0xFF102030u;
    expected[6] = 0x80405060u;
    EXPECT_EQ(bitmap.GetPixels(), expected);
}

TEST(BitmapTest, JpegWithJfifMarkerDecodes) {
    const std::vector<uint32_t> grey(8 * 8, 0xFF808080u);
    const Bitmap bitmap(StreamOf(rendertest::JpegBytes(8, 8, grey)), 1022);
    ASSERT_TRUE(bitmap.IsLoaded());
    // An 8 x 8 image plus its border is 10 wide. JPEG is lossy, so the centre is checked only for
    // full alpha and a channel within 2 of 0x80.
    EXPECT_EQ(bitmap.GetWidth(), 10);
    const uint32_t centre = bitmap.GetPixel(5, 5);
    EXPECT_EQ(centre >> 24, 0xFFu);
    EXPECT_LE(std::abs(static_cast<int>((centre >> 16) & 0xFF) - 0x80), 2);
}

// A JPEG cut short still shows the rows that arrived, at its declared size.
TEST(BitmapTest, AJpegCutShortKeepsItsSizeAndItsFirstRows) {
    // White rows on top; below, noise, which takes most of the file.
    std::vector<uint32_t> texels(64 * 64, 0xFFFFFFFFu);
    for (size_t i = 16 * 64; i < texels.size(); ++i) {
        // Multiplying the index by a large constant scatters the values, so these rows compress
        // poorly.
        texels[i] = 0xFF000000u | (static_cast<uint32_t>(i) * 2654435761u >> 8);
    }
    std::string jpeg = rendertest::JpegBytes(64, 64, texels);
    // Only two thirds of the bytes are kept. Since the noise takes most of the file, the cut falls
    // among the noise rows. The size still comes from the header: 64 + 2 = 66.
    jpeg.resize(jpeg.size() * 2 / 3);
    const Bitmap bitmap(StreamOf(jpeg), 1022);
    ASSERT_TRUE(bitmap.IsLoaded());
    EXPECT_EQ(bitmap.GetWidth(), 66);
    EXPECT_EQ(bitmap.GetHeight(), 66);
    // The lowest byte of the first image texel, at bitmap (1, 1), must still be near full, as the
    // white rows above the cut decoded.
    EXPECT_GE(bitmap.GetPixel(1, 1) & 0xFFu, 0xF0u);
}

TEST(BitmapTest, OtherOrBrokenDataIsRefusedWithALine) {
    std::string exif = rendertest::JpegBytes(4, 4, std::vector<uint32_t>(16, 0xFF000000u));
    // Bytes 6 to 9 of a JFIF file hold its marker name, so the stream now carries an Exif marker,
    // which the decoder refuses as an image it does not read.
    exif.replace(6, 4, "Exif");
    std::string cut_png = rendertest::PngBytes(4, 4, std::vector<uint32_t>(16, 0xFF00FF00u));
    // Cutting to 40 bytes keeps the signature and the header but loses the data, so this case
    // fails while decoding, not while detecting the format.
    cut_png.resize(40);
    struct Case {
        std::string bytes;
        const char* output;
    };
    // Without a recognised signature, the output is "not png or jpg image". With a PNG signature,
    // decoding starts and prints an error prefix followed by its reason.
    const Case cases[] = {
        {"GIF89a\x01\x00\x01\x00", "not png or jpg image\n"},
        {exif, "not png or jpg image\n"},
        {"\x89PN", "not png or jpg image\n"},
        {"", "not png or jpg image\n"},
        {"\x89PNG but nothing else", "Error: can't decode image: "},
        {cut_png, "Error: can't decode image: "},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStdout();
        const Bitmap bitmap(StreamOf(c.bytes), 1022);
        const std::string output = testing::internal::GetCapturedStdout();
        EXPECT_FALSE(bitmap.IsLoaded());
        EXPECT_TRUE(bitmap.GetPixels().empty());
        // Searching with rfind from position 0 checks only that the output starts with the
        // expected text, whatever reason follows.
        EXPECT_EQ(output.rfind(c.output, 0), 0u) << output;
    }
}

// The header's size is read first: a small file may declare an image of
// gigabytes, which the game could not use anyway.
TEST(BitmapTest, ImagesLargerThanTheLimitAreRefusedBeforeDecodingWithALogLine) {
    std::string huge = rendertest::PngBytes(1, 1, {0xFFFFFFFFu});
    // Width and height of the header, big-endian; the decoder reads no checksum.
    huge.replace(16, 8, std::string("\0\0\x3e\x80\0\0\x3e\x80", 8));
    struct Case {
        std::string bytes;
        bool loaded;
        const char* logged;
    };
    // 1022 on a side is accepted; one more on either side is refused, and a JPEG is checked
    // against the same limit.
    const Case cases[] = {
        {rendertest::PngBytes(1022, 1, std::vector<uint32_t>(1022, 0)), true, ""},
        {rendertest::PngBytes(1023, 1, std::vector<uint32_t>(1023, 0)), false,
         "Image big.png is 1023 x 1 texels, more than the 1022 x 1022 that fit; not loaded"},
        {rendertest::PngBytes(1, 1023, std::vector<uint32_t>(1023, 0)), false,
         "Image big.png is 1 x 1023 texels, more than the 1022 x 1022 that fit; not loaded"},
        {huge, false,
         "Image big.png is 16000 x 16000 texels, more than the 1022 x 1022 that fit; not loaded"},
        {rendertest::JpegBytes(1030, 8, std::vector<uint32_t>(1030 * 8, 0xFF000000u)), false,
         "Image big.png is 1030 x 8 texels, more than the 1022 x 1022 that fit; not loaded"},
    };
    for (const Case& c : cases) {
        testsupport::LogCapture log;
        testing::internal::CaptureStdout();
        // The stream is named so the log line can name the file. Standard output must stay empty,
        // because this refusal goes only to the log.
        auto* stream = new io::MemoryStream(c.bytes.data(), c.bytes.size());
        stream->SetName("big.png");
        const Bitmap bitmap(core::ptr<io::IStream>(stream), 1022);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(bitmap.IsLoaded(), c.loaded) << c.logged;
        EXPECT_EQ(log.Lines(),
                  c.loaded ? std::vector<std::string>{} : std::vector<std::string>{c.logged});
    }
}

TEST(BitmapTest, AnEmptyHandleDecodesNothingSilently) {
    testing::internal::CaptureStdout();
    // An empty stream handle is no error: nothing is printed and nothing is loaded.
    const Bitmap bitmap{core::ptr<io::IStream>(), 1022};
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_FALSE(bitmap.IsLoaded());
}

TEST(BitmapTest, FillWrapsChannelsOutsideTheRange) {
    Bitmap bitmap(2, 2);
    bitmap.Fill(math::Color(1.2f, 0.5f, -0.3f, 1.0f));  // 306 and -76 keep their low bytes
    // Each channel is scaled by 255 and cut to an integer. 1.2 gives 306, low byte 0x32; 0.5 gives
    // 127, 0x7F; -0.3 gives -76, low byte 0xB4. Packed with alpha first, this gives 0xFF327FB4.
    EXPECT_EQ(bitmap.GetPixels(), std::vector<uint32_t>(4, 0xFF327FB4u));
    bitmap.Fill(math::Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(bitmap.GetPixel(1, 1), 0x7F7F7F7Fu);
}

TEST(BitmapTest, CopyRectCutsAtTheEdges) {
    Bitmap source(3, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Source texel (x, y) holds 10 * y + x + 1, so 1 is the top-left and 23 the
            // bottom-right. A 0 in a target marks a texel that was never written.
            source.SetPixel(x, y, static_cast<uint32_t>(10 * y + x + 1));
        }
    }
    struct Case {
        int x, y, sx, sy, w, h;
        std::vector<uint32_t> expected;  // the 3 x 3 target afterwards
    };
    // The fields are target x and y, source x and y, width and height. At target (-1, -1), the
    // first source row and column fall off, so target (0, 0) gets 12. Rectangles entirely outside
    // the target, at x 3 or -3, copy nothing.
    const Case cases[] = {
        {0, 0, 0, 0, 3, 3, {1, 2, 3, 11, 12, 13, 21, 22, 23}},
        {-1, -1, 0, 0, 3, 3, {12, 13, 0, 22, 23, 0, 0, 0, 0}},
        {2, 1, 0, 0, 3, 2, {0, 0, 0, 0, 0, 1, 0, 0, 11}},
        {1, 0, 1, 1, 2, 1, {0, 12, 13, 0, 0, 0, 0, 0, 0}},
        {3, 0, 0, 0, 3, 3, std::vector<uint32_t>(9, 0)},
        {-3, 0, 0, 0, 3, 3, std::vector<uint32_t>(9, 0)},
    };
    for (const Case& c : cases) {
        Bitmap target(3, 3);
        target.CopyRect(source, c.x, c.y, c.sx, c.sy, c.w, c.h);
        EXPECT_EQ(target.GetPixels(), c.expected) << c.x << ", " << c.y;
    }
}

TEST(BitmapTest, NextPowerOfTwo) {
    // Zero and negative numbers give 1. Exact powers stay as they are, and others round up, so 100
    // gives 128.
    const int32_t cases[][2] = {{-5, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 4}, {64, 64}, {100, 128}};
    for (const auto& c : cases) {
        EXPECT_EQ(render::NextPowerOfTwo(c[0]), c[1]) << c[0];
    }
}

}  // namespace
