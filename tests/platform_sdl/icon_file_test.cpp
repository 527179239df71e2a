#include "platform_sdl/icon_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "io/file.h"
#include "render/image_bytes.h"
#include "render/image_decoder.h"
#include "support/sparse_file.h"
#include "support/temp_dir.h"

namespace {

// A file read through a count of the bytes it delivers.
class CountedFile : public io::File {
public:
    explicit CountedFile(const std::string& path) : io::File(path, io::File::kRead) {}

    int32_t Read(void* buffer, uint32_t count) override { return Count(File::Read(buffer, count)); }
    int32_t ReadAt(int32_t position, void* buffer, uint32_t count) override {
        return Count(File::ReadAt(position, buffer, count));
    }

    uint64_t delivered = 0;

private:
    int32_t Count(int32_t got) {
        delivered += static_cast<uint64_t>(got > 0 ? got : 0);
        return got;
    }
};

// A 256 x 256 icon padded with zeros to two billion bytes was read whole
// before anything looked at its header: gigabytes resident for a picture of
// 256 KiB. Only the head of the file that a picture of icon size can need is
// read, and the picture still decodes from it.
TEST(IconFile, APaddedFileIsNotReadWholeAndItsPictureStillDecodes) {
    testsupport::TempDir dir;
    const std::string picture =
        rendertest::PngBytes(256, 256, std::vector<uint32_t>(256 * 256, 0xFF3060C0u));
    dir.Write("qm.png", picture);
    constexpr off_t kPadded = 2000000000;
    if (!testsupport::MakeSparse(dir.File("qm.png"), kPadded)) {
        GTEST_SKIP() << "the file system here keeps no sparse files";
    }
    CountedFile file(dir.File("qm.png"));
    const std::vector<uint8_t> bytes = platform::ReadIconFile(file);
    EXPECT_LE(file.delivered, platform::kMaxIconFileBytes);
    EXPECT_LE(bytes.capacity(), platform::kMaxIconFileBytes);
    ASSERT_GE(bytes.size(), picture.size());
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + picture.size()), picture);
    render::DecodedImage image;
    std::string error;
    ASSERT_TRUE(render::DecodeImage(bytes, &image, &error)) << error;
    EXPECT_EQ(image.width, 256);
    EXPECT_EQ(image.height, 256);
    EXPECT_EQ(image.pixels[256 * 256 - 1], 0xFF3060C0u);
}

TEST(IconFile, GivesTheFileUnlessItDeclaresMoreThanAnIconSide) {
    struct Case {
        const char* what;
        std::string bytes;  // empty: no file
        bool given;
    };
    const Case cases[] = {
        {"a small picture", rendertest::PngBytes(2, 1, {0xFF102030u, 0x80FFFFFFu}), true},
        {"the largest side", rendertest::PngDeclaring(256, 256), true},
        {"one too wide", rendertest::PngDeclaring(257, 1), false},
        {"one too tall", rendertest::PngDeclaring(1, 257), false},
        {"a bomb", rendertest::PngDeclaring(16000, 16000), false},
        {"sides beyond int32", rendertest::PngDeclaring(0xFFFFFFFFu, 1), false},
        {"a JPEG too large", rendertest::JpegBytes(300, 8, std::vector<uint32_t>(300 * 8)), false},
        // The decoder judges what has no readable header.
        {"no picture", "not an image", true},
        {"missing", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir dir;
        if (!c.bytes.empty()) {
            dir.Write("qm.png", c.bytes);
        }
        io::File file(dir.File("qm.png"), io::File::kRead);
        const std::vector<uint8_t> bytes = platform::ReadIconFile(file);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.given ? c.bytes : "");
    }
}

}  // namespace
