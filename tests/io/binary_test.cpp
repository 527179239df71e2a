/*
 * Tests the little-endian binary helpers: integers, floats and length-prefixed strings are written
 * to a recording sink and read back from a memory stream. Edge cases are a closed sink, input that
 * runs out early, and string lengths that cannot be right. ReadFrom gives each reading test its
 * own stream over a private copy of its bytes.
 */
#include "io/binary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/memory_stream.h"
#include "support/byte_sink.h"
#include "support/log_capture.h"

namespace {

// A read-only stream over its own copy of the given bytes.
struct ReadFrom {
    explicit ReadFrom(std::string content)
        : bytes(std::move(content)),
          stream(new io::MemoryStream(bytes.data(), static_cast<uint32_t>(bytes.size()))) {}
    // Declared before stream so it is built first; the memory stream reads from this string's
    // buffer, which must outlive it.
    std::string bytes;
    core::ptr<io::IStream> stream;
};

TEST(BinaryTest, WritesTheLittleEndianLayout) {
    auto* recording = new testsupport::ByteSink(true);
    core::ptr<io::IStream> stream(recording);
    io::WriteInt(stream, 0x01020304);
    io::WriteInt(stream, -2);
    io::WriteFloat(stream, 1.0f);
    io::WriteString(stream, "ab");
    io::WriteString(stream, "");
    // 22 bytes in all. Two 4-byte ints come first, with -2 in two's complement, then the 4-byte
    // float. Each string follows as a 4-byte length and its bytes with no terminator, so the empty
    // string is a bare zero length.
    EXPECT_EQ(recording->bytes, std::string("\x04\x03\x02\x01"
                                            "\xFE\xFF\xFF\xFF"
                                            "\x00\x00\x80\x3F"
                                            "\x02\x00\x00\x00"
                                            "ab"
                                            "\x00\x00\x00\x00",
                                            22));

    ReadFrom back(recording->bytes);
    EXPECT_EQ(io::ReadInt(back.stream), 0x01020304);
    EXPECT_EQ(io::ReadInt(back.stream), -2);
    EXPECT_EQ(io::ReadFloat(back.stream), 1.0f);
    EXPECT_EQ(io::ReadString(back.stream), "ab");
    EXPECT_EQ(io::ReadString(back.stream), "");
    EXPECT_TRUE(back.stream->IsEof());
}

TEST(BinaryTest, WritersIgnoreAClosedStream) {
    // The false argument gives a closed sink, as the test's name says; the writers must then add
    // nothing at all.
    auto* recording = new testsupport::ByteSink(false);
    core::ptr<io::IStream> stream(recording);
    io::WriteInt(stream, 7);
    io::WriteFloat(stream, 7.0f);
    io::WriteString(stream, "seven");
    EXPECT_EQ(recording->bytes, "");
}

TEST(BinaryTest, ShortReadsLeaveTheMissingBytesAtZero) {
    // Only the two low bytes are present; the missing high bytes stay zero, giving 0x1234.
    ReadFrom two_bytes(std::string("\x34\x12", 2));
    EXPECT_EQ(io::ReadInt(two_bytes.stream), 0x1234);
    ReadFrom nothing("");
    EXPECT_EQ(io::ReadInt(nothing.stream), 0);
    EXPECT_FALSE(io::ReadBool(nothing.stream));
    // Any nonzero byte reads as true, not only 1.
    ReadFrom any_byte("\x02");
    EXPECT_TRUE(io::ReadBool(any_byte.stream));
}

TEST(BinaryTest, ReadStringTreatsImpossibleLengthsAsDamage) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
        bool intact;
        int32_t position_after;
    };
    // position_after counts the 4-byte length plus the bytes consumed. plain and zero inside both
    // end at 7, leaving the final ! unread, and the zero stops the text at "a". Damaged lengths
    // stop right after the length, at 4.
    const Case cases[] = {
        {"plain",
         std::string("\x03\x00\x00\x00"
                     "abc!",
                     8),
         "abc", true, 7},
        {"zero inside",
         std::string("\x03\x00\x00\x00"
                     "a\0c!",
                     8),
         "a", true, 7},
        {"negative length",
         std::string("\xFF\xFF\xFF\xFF"
                     "abc",
                     7),
         "", false, 4},
        {"longer than left",
         std::string("\x04\x00\x00\x00"
                     "abc",
                     7),
         "", false, 4},
        {"huge length", std::string("\xFF\xFF\xFF\x7F", 4), "", false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture log;
        ReadFrom source(c.bytes);
        // Starts as stale text, so the cases show that ReadString replaces it, with an empty
        // string on damage.
        std::string text = "stale";
        EXPECT_EQ(io::ReadString(source.stream, text), c.intact);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(source.stream->Tell(), c.position_after);
        EXPECT_EQ(log.Lines().size(), c.intact ? 0u : 1u);
    }
}

TEST(BinaryTest, TheTextFormOfReadStringGivesEmptyOnDamage) {
    testsupport::LogCapture log;
    // A length of 9 with only 3 bytes left after it; the logged line gives the length and then the
    // stream's name.
    ReadFrom source(
        std::string("\x09\x00\x00\x00"
                    "abc",
                    7));
    EXPECT_EQ(io::ReadString(source.stream), "");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0], "Damaged string length 9 in ");
}

}  // namespace
