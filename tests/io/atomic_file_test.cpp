/*
 * Checks that AtomicFile replaces a target file whole or not at all. The fixture writes through it
 * one byte per Write call and then commits. Each test then inspects the target's bytes, the
 * folder's entries and the captured log. Failures are forced by a missing folder, by a folder
 * standing where the target should be, and by a disk budget. Other tests cover dropping an
 * uncommitted file, keeping permission bits, clearing temporaries left by unfinished saves, and
 * XOR scrambling.
 */
#include "io/atomic_file.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "support/disk_budget.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    std::string Target() const { return dir_.File("save.dat"); }

    // Returns Commit's result, so a failure in any earlier Write must show there. Writing one byte
    // per call means a disk budget runs out partway through a sequence of small writes, not during
    // one large write.
    bool Save(const std::string& bytes) {
        io::AtomicFile file(Target());
        // Several writes, as the real savers make them.
        for (char byte : bytes) {
            file.Write(&byte, 1);
        }
        return file.Commit();
    }

    // Lists every entry of the temporary folder except . and ..; readdir gives no fixed order, so
    // the test comparing several names sorts them first.
    std::vector<std::string> FolderNames() const {
        std::vector<std::string> names;
        DIR* folder = opendir(dir_.Path().c_str());
        while (dirent* entry = readdir(folder)) {
            std::string name = entry->d_name;
            if (name != "." && name != "..") {
                names.push_back(name);
            }
        }
        closedir(folder);
        return names;
    }

    testsupport::TempDir dir_;
};

TEST_F(AtomicFileTest, CommitReplacesTheTargetAndLeavesNoTemporary) {
    dir_.Write("save.dat", "old content");
    EXPECT_TRUE(Save("new"));
    EXPECT_EQ(dir_.Read("save.dat"), "new");
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"save.dat"});
}

TEST_F(AtomicFileTest, AWriteFailingAtAnyByteKeepsTheOldFile) {
    const std::string old_content = "old content";
    const std::string new_content = "the new, longer content";
    // Budgets 0 through 22 each stop the 23-byte content short. Each run restores the old content
    // first, and the log and budget objects end with the iteration, so every run fails and logs on
    // its own.
    for (size_t budget = 0; budget < new_content.size(); ++budget) {
        SCOPED_TRACE(budget);
        dir_.Write("save.dat", old_content);
        testsupport::LogCapture log;
        testsupport::DiskBudget disk(budget);
        EXPECT_FALSE(Save(new_content));
        EXPECT_EQ(dir_.Read("save.dat"), old_content);
        EXPECT_EQ(FolderNames(), std::vector<std::string>{"save.dat"});
        ASSERT_EQ(log.Lines().size(), 1u) << "one failure, one line";
        EXPECT_NE(log.Lines()[0].find("cannot write " + Target()), std::string::npos);
    }
    // A budget equal to the content's size lets the same save finish, so the earlier failures came
    // from the budget.
    testsupport::DiskBudget disk(new_content.size());
    EXPECT_TRUE(Save(new_content));
    EXPECT_EQ(dir_.Read("save.dat"), new_content);
}

TEST_F(AtomicFileTest, AnUncommittedFileIsThrownAway) {
    dir_.Write("save.dat", "old");
    {
        io::AtomicFile file(Target());
        file.Write("new", 3);
    }
    EXPECT_EQ(dir_.Read("save.dat"), "old");
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"save.dat"});
}

TEST_F(AtomicFileTest, TargetsThatCannotBeReplacedAreReportedAsFailures) {
    struct Case {
        const char* what;
        std::string path;
        const char* logged;
    };
    // Creates a folder named folder with a file inside. Targeting that folder must fail at the
    // rename and leave its file untouched, as the last check shows.
    dir_.Write("folder/inside", "x");
    const Case cases[] = {
        {"missing folder", dir_.File("missing/save.dat"), "cannot create a temporary file for"},
        {"a folder in the way", dir_.File("folder"), "cannot rename over"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::LogCapture log;
        io::AtomicFile file(c.path);
        file.Write("new", 3);
        EXPECT_FALSE(file.Commit());
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find(c.logged), std::string::npos) << log.Lines()[0];
    }
    EXPECT_EQ(dir_.Read("folder/inside"), "x");
}

mode_t ModeOf(const std::string& path) {
    // Zero-initialized so that a failed stat, whose result is ignored, gives mode 0. The 07777
    // mask keeps the permission, setuid, setgid and sticky bits and drops the file type.
    struct stat status {};
    stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

TEST_F(AtomicFileTest, AReplacedFileKeepsItsPermissionsAndANewOneFollowsTheUmask) {
    dir_.Write("save.dat", "old");
    chmod(Target().c_str(), 0640);
    ASSERT_TRUE(Save("new"));
    EXPECT_EQ(ModeOf(Target()), 0640u);

    // Under umask 027 a file requested with 0666 ends as 0640, the value the first half also
    // expects. The old mask is restored before ASSERT_TRUE, which could return early and leave the
    // process mask changed.
    const mode_t previous = umask(027);
    std::remove(Target().c_str());
    const bool saved = Save("first");
    umask(previous);
    ASSERT_TRUE(saved);
    EXPECT_EQ(ModeOf(Target()), 0640u);
}

// A save killed before its rename leaves its temporary file behind; the next
// save of the same file removes it, and never one still being written.
TEST_F(AtomicFileTest, TemporariesLeftByKilledSavesGoAtTheNextSave) {
    // The two names whose suffix after .tmp. has six characters are expected to go. The one with
    // the five-character suffix short stays, and so does another target's temporary.
    dir_.Write("save.dat.tmp.k1LLed", std::string(1000, 'x'));
    dir_.Write("save.dat.tmp.Ab3dE9", "also left behind");
    dir_.Write("save.dat.tmp.short", "not one of ours");
    dir_.Write("other.dat.tmp.Ab3dE9", "another file's");
    testsupport::LogCapture log;
    // writing holds its own open temporary while Save runs. Save must spare it: writing's later
    // Commit succeeds, and its "a" replaces Save's "b".
    io::AtomicFile writing(Target());
    writing.Write("a", 1);
    EXPECT_TRUE(Save("b"));
    EXPECT_TRUE(writing.Commit());
    EXPECT_EQ(dir_.Read("save.dat"), "a");
    std::vector<std::string> names = FolderNames();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names,
              (std::vector<std::string>{"other.dat.tmp.Ab3dE9", "save.dat", "save.dat.tmp.short"}));
    std::vector<std::string> lines = log.Lines();
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines,
              (std::vector<std::string>{"AtomicFile: removed " + Target() +
                                            ".tmp.Ab3dE9, left by a save that did not finish",
                                        "AtomicFile: removed " + Target() +
                                            ".tmp.k1LLed, left by a save that did not finish"}));
}

TEST_F(AtomicFileTest, AScrambledFileHoldsEveryByteUnderTheKey) {
    io::AtomicFile file(Target());
    file.SetXorKey(0x5A);
    // Each byte is XORed with the key: 0x00 becomes 0x5A, 0x5A becomes 0x00 and 0xFF becomes 0xA5.
    file.Write("\x00\x5A\xFF", 3);
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(dir_.Read("save.dat"), std::string("\x5A\x00\xA5", 3));
}

}  // namespace
