/*
 * Tests io::File against real files in a temporary folder. It covers what each open mode allows,
 * how a file that cannot be opened behaves, and the size and position queries. It also checks XOR
 * scrambling on write and read, and positioned reads that leave the buffered reading position
 * alone. Content() reads the file straight from disk, so checks made while a File is still open
 * show what has already gone through.
 */
#include "io/file.h"

#include <gtest/gtest.h>

#include <string>

#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

class FileTest : public ::testing::Test {
protected:
    std::string Path() const { return dir_.File("data.bin"); }
    std::string Content() const { return dir_.Read("data.bin"); }

    testsupport::TempDir dir_;
};

TEST_F(FileTest, ModesDecideWhatHappensToTheFile) {
    struct Case {
        uint32_t mode;
        bool can_read;
        bool can_write;
        std::string after_writing_xy;
    };
    // Each mode starts from a file holding old and then writes xy. Read leaves the file as it was,
    // write replaces the content, and append adds xy to the end.
    const Case cases[] = {
        {io::File::kRead, true, false, "old"},
        {io::File::kWrite, false, true, "xy"},
        {io::File::kAppend, false, false, "oldxy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        dir_.Write("data.bin", "old");
        io::File file(Path(), c.mode);
        EXPECT_TRUE(file.IsOpen());
        EXPECT_EQ(file.CanRead(), c.can_read);
        EXPECT_EQ(file.CanWrite(), c.can_write);
        file.Write("xy", 2);
        EXPECT_EQ(Content(), c.after_writing_xy) << "each write reaches the disk at once";
    }
}

TEST_F(FileTest, AFileThatCannotBeOpenedIsClosedAndQuiet) {
    testsupport::LogCapture log;
    io::File missing(dir_.File("missing"), io::File::kRead);
    io::File silent_empty("", io::File::kRead);
    EXPECT_TRUE(log.Lines().empty());
    io::File logged_empty(std::string(), io::File::kRead);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Empty filename was given!"});

    // All three failed opens must act as a closed, empty file: size 0, at the end, and every read
    // returns 0.
    for (io::File* file : {&missing, &silent_empty, &logged_empty}) {
        EXPECT_FALSE(file->IsOpen());
        EXPECT_EQ(file->GetSize(), 0);
        EXPECT_TRUE(file->IsEof());
        char byte;
        EXPECT_EQ(file->Read(&byte, 1), 0);
    }
}

TEST_F(FileTest, GetSizeKeepsThePosition) {
    dir_.Write("data.bin", "0123456789");
    io::File file(Path(), io::File::kRead);
    file.Seek(4);
    // The size query must not move the position, so Tell still gives 4 after GetSize reports 10.
    EXPECT_EQ(file.GetSize(), 10);
    EXPECT_EQ(file.Tell(), 4);
    EXPECT_EQ(file.GetName(), Path());
}

TEST_F(FileTest, XorKeyScramblesWritesAndUnscramblesReads) {
    const std::string plain("key\0test", 8);
    std::string caller_copy = plain;
    {
        // The file closes at the end of the block, so Content() afterwards sees the whole
        // scrambled write.
        io::File file(Path(), io::File::kWrite);
        file.SetXorKey(0x5A);
        file.Write(caller_copy.data(), 8);
    }
    EXPECT_EQ(caller_copy, plain) << "the caller's buffer must stay unchanged";

    // The bytes expected on disk, built here by XORing each plain byte with the same key.
    std::string scrambled = plain;
    for (char& c : scrambled) {
        c = static_cast<char>(c ^ 0x5A);
    }
    EXPECT_EQ(Content(), scrambled);

    io::File reader(Path(), io::File::kRead);
    reader.SetXorKey(0x5A);
    std::string back(8, '\0');
    EXPECT_EQ(reader.Read(back.data(), 8), 8);
    EXPECT_EQ(back, plain);
}

// Longer than the block a scrambled read is descrambled in, and not a
// multiple of it, so reads cross block boundaries at odd places.
std::string ScrambledPattern(size_t size, uint8_t key) {
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>((i * 131 + i / 7) ^ key);
    }
    return bytes;
}

std::string Unscrambled(std::string bytes, uint8_t key) {
    for (char& c : bytes) {
        c = static_cast<char>(c ^ key);
    }
    return bytes;
}

TEST_F(FileTest, ScrambledReadsSpanningManyBlocksComeBackWhole) {
    const uint8_t key = 0xC3;
    const std::string stored = ScrambledPattern(700 * 1024 + 13, key);
    const std::string plain = Unscrambled(stored, key);
    dir_.Write("data.bin", stored);
    io::File file(Path(), io::File::kRead);
    file.SetXorKey(key);

    std::string read(stored.size(), '\0');
    // Asks for the whole stored size starting at offset 5, so the read must come back exactly 5
    // bytes short at the file's end.
    file.Seek(5);
    EXPECT_EQ(file.Read(read.data(), static_cast<uint32_t>(read.size())),
              static_cast<int32_t>(plain.size() - 5));
    read.resize(plain.size() - 5);
    EXPECT_EQ(read, plain.substr(5));

    std::string read_at(stored.size(), '\0');
    // ReadAt from 3 comes after the previous read reached the end. Its full result shows that
    // positioned reads do not depend on the current position.
    EXPECT_EQ(file.ReadAt(3, read_at.data(), static_cast<uint32_t>(read_at.size())),
              static_cast<int32_t>(plain.size() - 3));
    read_at.resize(plain.size() - 3);
    EXPECT_EQ(read_at, plain.substr(3));
}

TEST_F(FileTest, ReadAtLeavesThePositionAndTheEndAlone) {
    dir_.Write("data.bin", "0123456789");
    io::File file(Path(), io::File::kRead);
    char first[2];
    file.Read(first, 2);

    std::string bytes(4, '\0');
    EXPECT_EQ(file.ReadAt(7, bytes.data(), 4), 3) << "short at the end of the file";
    EXPECT_EQ(bytes.substr(0, 3), "789");
    // Offset 10 equals the file size and -1 lies before the start; both give 0 bytes.
    EXPECT_EQ(file.ReadAt(10, bytes.data(), 4), 0);
    EXPECT_EQ(file.ReadAt(-1, bytes.data(), 4), 0);
    // The earlier two-byte Read left the position at 2, and none of the ReadAt calls moved it or
    // set the end flag.
    EXPECT_EQ(file.Tell(), 2);
    EXPECT_FALSE(file.IsEof());
    EXPECT_EQ(file.Read(bytes.data(), 3), 3);
    EXPECT_EQ(bytes.substr(0, 3), "234") << "the buffered reader carries on where it was";

    io::File closed(dir_.File("missing"), io::File::kRead);
    EXPECT_EQ(closed.ReadAt(0, bytes.data(), 4), 0);
}

}  // namespace
