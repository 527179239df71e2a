#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "core/file_work.h"
#include "core/log.h"
#include "io/atomic_file.h"
#include "io/file.h"
#include "io/loader.h"
#include "support/loader_folder.h"
#include "support/stalling_source.h"
#include "support/stream_bytes.h"
#include "support/temp_dir.h"

namespace {

using std::chrono::milliseconds;

constexpr milliseconds kStall{30};

int64_t FileWorkNs() {
    return core::FileWork::Read().done_ns;
}

class FileWorkMarksTest : public testing::Test {
protected:
    void SetUp() override {
        core::FileWork::CountOnThisThread();
        dir_.Write("data/slow.txt", "slow bytes");
        dir_.Write("data/plain.txt", "plain bytes");
        testsupport::LoadThrough(disk_);
    }
    void TearDown() override { io::Loader::Destroy(); }

    testsupport::TempDir dir_;
    core::ptr<testsupport::StallingSource> disk_{
        new testsupport::StallingSource({"data/slow.txt"}, kStall, dir_.File(""))};
};

// A slow disk keeps the game waiting at the loader's open and at every read
// of the stream it gives: both are file work, whatever the source.
TEST_F(FileWorkMarksTest, TheLoadersOpenAndTheReadsOfItsStreamsAreFileWork) {
    const int64_t before = FileWorkNs();
    const core::ptr<io::IStream> slow = io::Loader::Instance()->Load("data/slow.txt");
    ASSERT_TRUE(slow);
    const int64_t opened = FileWorkNs();
    EXPECT_GE(opened - before, std::chrono::nanoseconds(kStall).count());
    EXPECT_EQ(testsupport::ReadAll(slow), "slow bytes");
    EXPECT_GE(FileWorkNs() - opened, std::chrono::nanoseconds(kStall).count());
    EXPECT_EQ(disk_->Stalls("data/slow.txt"), 2);
}

struct Wait {
    const char* what;
    std::function<void(testsupport::TempDir&)> run;
};

// Every other wait on the disk counts too, a name that no source has among
// them: the folders are asked all the same.
TEST_F(FileWorkMarksTest, EveryWaitOnTheDiskIsFileWork) {
    const Wait waits[] = {
        {"a name found nowhere",
         [](testsupport::TempDir&) {
             EXPECT_FALSE(io::Loader::Instance()->Load("data/missing.txt"));
         }},
        {"a file's open",
         [](testsupport::TempDir& dir) {
             io::File file(dir.File("data/plain.txt"), io::File::kRead);
             EXPECT_TRUE(file.IsOpen());
         }},
        {"a file's read",
         [](testsupport::TempDir& dir) {
             const core::ptr<io::IStream> file(
                 new io::File(dir.File("data/plain.txt"), io::File::kRead));
             const int64_t opened = FileWorkNs();
             EXPECT_EQ(testsupport::ReadAll(file), "plain bytes");
             EXPECT_GT(FileWorkNs(), opened);
         }},
        {"a player's file written and put in place",
         [](testsupport::TempDir& dir) {
             io::AtomicFile file(dir.File("users.dat"));
             const int64_t created = FileWorkNs();
             file.Write("profile", 7);
             EXPECT_GT(FileWorkNs(), created);
             const int64_t written = FileWorkNs();
             EXPECT_TRUE(file.Commit());
             EXPECT_GT(FileWorkNs(), written);
         }},
    };
    for (const Wait& wait : waits) {
        SCOPED_TRACE(wait.what);
        const int64_t before = FileWorkNs();
        wait.run(dir_);
        EXPECT_GT(FileWorkNs(), before);
    }
}

// The log's lines are the writer's own time, written through a file or not.
TEST_F(FileWorkMarksTest, ALogLineIsNotFileWork) {
    core::Log::FileWriter writer(dir_.File("log.txt"));
    const int64_t before = FileWorkNs();
    writer.Write("a line");
    writer.WriteString(std::string(10000, 'x'));
    EXPECT_EQ(FileWorkNs(), before);
}

}  // namespace
