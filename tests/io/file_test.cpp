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
    EXPECT_EQ(file.GetSize(), 10);
    EXPECT_EQ(file.Tell(), 4);
    EXPECT_EQ(file.GetName(), Path());
}

TEST_F(FileTest, XorKeyScramblesWritesAndUnscramblesReads) {
    const std::string plain("key\0test", 8);
    std::string caller_copy = plain;
    {
        io::File file(Path(), io::File::kWrite);
        file.SetXorKey(0x5A);
        file.Write(caller_copy.data(), 8);
    }
    EXPECT_EQ(caller_copy, plain) << "the caller's buffer must stay unchanged";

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

}  // namespace
