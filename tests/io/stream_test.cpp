/*
 * Runs one parameterised suite over four kinds of readable stream, each showing the ten digits
 * "0123456789". The kinds are a memory stream, a file, and a proxy over a memory stream or a file
 * that shows bytes 3 to 12 of "abc0123456789xyz". Each StreamKind opens its stream in the test's
 * temporary folder, and only the result of seeking past the end differs between kinds. Two more
 * tests cover MemoryStream on its own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/ptr.h"
#include "io/file.h"
#include "io/memory_stream.h"
#include "io/proxy_stream.h"
#include "support/temp_dir.h"

namespace {

const std::string kDigits = "0123456789";

// Every kind of readable stream, each showing the same ten bytes.
struct StreamKind {
    const char* name;
    std::function<core::ptr<io::IStream>(testsupport::TempDir&)> open;
    int32_t seek_past_end_gives;  // files allow it, the others stop at the end
};

// Sixteen bytes with the digits at offsets 3 to 12, so a proxy window starting at 3 must skip
// "abc" and stop before "xyz".
const std::string kPadded = "abc" + kDigits + "xyz";

const StreamKind kKinds[] = {
    {"memory",
     [](testsupport::TempDir&) {
         return core::ptr<io::IStream>(new io::MemoryStream(kDigits.data(), 10));
     },
     10},
    {"file",
     [](testsupport::TempDir& dir) {
         dir.Write("digits", kDigits);
         return core::ptr<io::IStream>(new io::File(dir.File("digits"), io::File::kRead));
     },
     20},
    {"proxy over memory",
     [](testsupport::TempDir&) {
         core::ptr<io::IStream> base(new io::MemoryStream(kPadded.data(), 16));
         return core::ptr<io::IStream>(new io::ProxyStream(base, 3, 10, "digits"));
     },
     10},
    {"proxy over file",
     [](testsupport::TempDir& dir) {
         dir.Write("padded", kPadded);
         core::ptr<io::IStream> base(new io::File(dir.File("padded"), io::File::kRead));
         return core::ptr<io::IStream>(new io::ProxyStream(base, 3, 10, "digits"));
     },
     10},
};

class StreamTest : public ::testing::TestWithParam<StreamKind> {
protected:
    std::string ReadText(uint32_t count) {
        std::string text(count, '\0');
        text.resize(static_cast<size_t>(stream_->Read(text.data(), count)));
        return text;
    }

    testsupport::TempDir dir_;
    // dir_ is declared first, so it is built before GetParam().open writes into it.
    core::ptr<io::IStream> stream_ = GetParam().open(dir_);
};

TEST_P(StreamTest, ReadsFromWhereItWasMoved) {
    EXPECT_TRUE(stream_->IsOpen());
    EXPECT_TRUE(stream_->CanRead());
    EXPECT_EQ(stream_->GetSize(), 10);
    EXPECT_EQ(stream_->Tell(), 0);
    EXPECT_EQ(ReadText(3), "012");
    EXPECT_EQ(stream_->Seek(6), 6);
    EXPECT_EQ(ReadText(2), "67");
    EXPECT_EQ(stream_->Tell(), 8);
    EXPECT_FALSE(stream_->IsEof());
}

TEST_P(StreamTest, AReadAtTheEndDeliversWhatIsLeftThenNothing) {
    stream_->Seek(8);
    EXPECT_EQ(ReadText(4), "89");
    EXPECT_EQ(stream_->Tell(), 10);
    EXPECT_EQ(ReadText(4), "");
    EXPECT_TRUE(stream_->IsEof());
    stream_->Seek(0);
    EXPECT_FALSE(stream_->IsEof());
    EXPECT_EQ(ReadText(10), kDigits);
}

// Zero-length names and strings read nothing into no buffer; that must not
// touch the buffer at all.
TEST_P(StreamTest, AnEmptyReadIntoNoBufferDeliversNothing) {
    stream_->Seek(4);
    // A zero-byte read with a null buffer returns 0 and leaves the position where it was.
    EXPECT_EQ(stream_->Read(nullptr, 0), 0);
    EXPECT_EQ(stream_->Tell(), 4);
}

TEST_P(StreamTest, SeekingPastTheEnd) {
    // A file reports position 20 and the others clamp to 10; either way the read gives nothing and
    // the stream is at its end.
    EXPECT_EQ(stream_->Seek(20), GetParam().seek_past_end_gives);
    EXPECT_EQ(ReadText(1), "");
    EXPECT_TRUE(stream_->IsEof());
}

// Test names may hold only letters, digits and underscores, so the spaces in the kind names are
// replaced.
INSTANTIATE_TEST_SUITE_P(AllKinds, StreamTest, ::testing::ValuesIn(kKinds), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name) {
        if (c == ' ') {
            c = '_';
        }
    }
    return name;
});

TEST(MemoryStreamTest, TakesSeekPositionsAsUnsigned) {
    io::MemoryStream stream(kDigits.data(), 10);
    // -1 becomes the largest unsigned position, which the stream clamps to its size, 10.
    EXPECT_EQ(stream.Seek(-1), 10);
    EXPECT_TRUE(stream.IsEof());
}

TEST(MemoryStreamTest, WithoutABufferItIsAnEmptyWriteStream) {
    // A default memory stream is open for writing, but the write is not kept: the size stays 0.
    io::MemoryStream stream;
    EXPECT_TRUE(stream.IsOpen());
    EXPECT_TRUE(stream.CanWrite());
    EXPECT_FALSE(stream.CanRead());
    stream.Write("ignored", 7);
    EXPECT_EQ(stream.GetSize(), 0);
    EXPECT_TRUE(stream.IsEof());
}

}  // namespace
