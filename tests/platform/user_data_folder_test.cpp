/*
 * Checks platform::UserDataFolder in two situations. Below XDG_DATA_HOME it returns the game's
 * named folder, ending in a slash, and creates it. When neither that variable nor HOME's
 * .local/share can hold a folder, it returns ./Quillmere/, creates it in the working folder and
 * logs one line. The fallback fixture switches into a scratch folder in SetUp and back in
 * TearDown, so what it creates stays in the scratch folder.
 */
#include "platform/user_data_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "support/log_capture.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace {

using testsupport::ScopedEnv;

// True only when stat succeeds and reports a directory, so a plain file at the path counts as no
// folder.
bool IsFolder(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

TEST(UserDataFolderTest, NamedFolderBelowTheDataHomeEndsWithASeparator) {
    testsupport::TempDir temp;
    ScopedEnv data_home("XDG_DATA_HOME", (temp.Path() + "/share").c_str());
    // Kinds 0 and 1 are both expected to give the same path below the data home.
    for (const int32_t kind : {0, 1}) {
        SCOPED_TRACE(kind);
        const std::string folder = platform::UserDataFolder(kind, "Quillmere");
        EXPECT_EQ(folder, temp.Path() + "/share/Quillmere/");
        EXPECT_TRUE(IsFolder(folder));
    }
}

// Runs in a scratch working folder, since the fallback lives there.
class UserDataFolderFallbackTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(getcwd(old_folder_, sizeof(old_folder_)), nullptr);
        ASSERT_EQ(chdir(work_.Path().c_str()), 0);
    }
    void TearDown() override { ASSERT_EQ(chdir(old_folder_), 0); }

    testsupport::TempDir work_;

private:
    char old_folder_[4096];
};

TEST_F(UserDataFolderFallbackTest, WithoutAUsableDataHomeUsesTheWorkingFolder) {
    work_.Write("blocker", "a file where the data home should be");
    // With HOME set to the scratch folder, this file stands where .local/share would have to be
    // made, so the second case has no usable folder below HOME either.
    work_.Write(".local", "a file where the folders of HOME should be");
    struct Case {
        const char* name;
        const char* data_home;
        const char* home;
    };
    // Kept in a named string so the pointer stored in cases stays valid for the whole loop.
    const std::string blocked = work_.File("blocker");
    const Case cases[] = {
        {"data home is a file", blocked.c_str(), "/nonexistent"},
        {"home's share is blocked", nullptr, work_.Path().c_str()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnv data_home("XDG_DATA_HOME", c.data_home);
        ScopedEnv home("HOME", c.home);
        testsupport::LogCapture capture;
        const std::string folder = platform::UserDataFolder(0, "Quillmere");
        // Never "" or "/...": files must not land in the root.
        EXPECT_EQ(folder, "./Quillmere/");
        EXPECT_TRUE(IsFolder(work_.File("Quillmere")));
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_NE(capture.Lines()[0].find("using the working folder"), std::string::npos);
    }
}

}  // namespace
