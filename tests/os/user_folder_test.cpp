/*
 * Tests how the per-user data folder is chosen from XDG_DATA_HOME and HOME, and that folder chains
 * are made with owner-only permissions, succeed when already present and fail where a file or an
 * empty path is in the way.
 */
#include "os/user_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace {

using testsupport::ScopedEnv;

// An absolute XDG_DATA_HOME is taken as is; an unset, relative or empty one falls back to HOME
// followed by .local/share.
TEST(UserFolderTest, DataHomeFollowsTheBaseDirectoryRules) {
    {
        ScopedEnv data_home("XDG_DATA_HOME", "/data/home");
        EXPECT_EQ(os::GetDataHome(), "/data/home");
    }
    // Set in the outer scope, so all three fallback cases below build on the same HOME.
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv data_home("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(os::GetDataHome(), "/home/player/.local/share");
    }
    {
        ScopedEnv data_home("XDG_DATA_HOME", "relative/path");
        EXPECT_EQ(os::GetDataHome(), "/home/player/.local/share");
    }
    {
        ScopedEnv data_home("XDG_DATA_HOME", "");
        EXPECT_EQ(os::GetDataHome(), "/home/player/.local/share");
    }
}

TEST(UserFolderTest, MakesMissingParentsForTheUserOnly) {
    testsupport::TempDir temp;
    const std::string folder = temp.Path() + "/a/b/Quillmere";
    ASSERT_TRUE(os::MakeFolders(folder));
    EXPECT_TRUE(os::MakeFolders(folder));  // already there is fine
    struct stat info;
    ASSERT_EQ(stat(folder.c_str(), &info), 0);
    // Masking with 0777 keeps only the permission bits; 0700 is read, write and search for the
    // owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // The missing parent made on the way gets the same owner-only mode, not just the last folder.
    ASSERT_EQ(stat((temp.Path() + "/a").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST(UserFolderTest, FailsWhereNoFolderCanBe) {
    testsupport::TempDir temp;
    temp.Write("file", "x");
    // A regular file where the folder should go fails, as does a path that needs the file to be a
    // folder.
    EXPECT_FALSE(os::MakeFolders(temp.File("file")));
    EXPECT_FALSE(os::MakeFolders(temp.File("file") + "/below"));
    EXPECT_FALSE(os::MakeFolders(""));
}

}  // namespace
