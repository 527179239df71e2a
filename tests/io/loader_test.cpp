/*
 * Tests the Loader singleton. It starts with the working folder as a source and tries its sources
 * in the order they were added. Each request first logs a LOAD line, and a missing name gives an
 * empty handle. SetUp lays out a plain game folder, a localized de folder below it, and a file
 * outside both. UseFolders replaces the sources with the localized folder followed by the game
 * folder, and TearDown destroys the singleton after each test.
 */
#include "io/loader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "io/file_system_source.h"
#include "support/log_capture.h"
#include "support/stream_bytes.h"
#include "support/temp_dir.h"

namespace {

using testsupport::ReadAll;

// A loader over a localized folder and a plain folder, both below a temporary folder.
class LoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_.Write("game/data/both.txt", "plain");
        dir_.Write("game/data/plain.txt", "only plain");
        dir_.Write("game/de/data/both.txt", "localized");
        dir_.Write("secret.txt", "outside");
    }
    void TearDown() override { io::Loader::Destroy(); }

    // The order of the AddSource calls is the search order, so a file in the localized folder
    // hides the game folder's copy.
    void UseFolders(const std::string& localized) {
        io::Loader* loader = io::Loader::Instance();
        loader->ClearSources();
        loader->AddSource(core::ptr<io::Loader::Source>(new io::FileSystemSource(localized)));
        loader->AddSource(core::ptr<io::Loader::Source>(new io::FileSystemSource(Game())));
    }
    std::string Game() const { return dir_.File("game/"); }

    testsupport::TempDir dir_;
};

TEST_F(LoaderTest, StartsWithTheWorkingFolder) {
    // Needs a working folder that holds CMakeLists.txt; the stream keeps the name as given and
    // starts at position 0.
    core::ptr<io::IStream> stream = io::Loader::Instance()->Load("CMakeLists.txt");
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->GetName(), "CMakeLists.txt");
    EXPECT_EQ(stream->Tell(), 0);
}

TEST_F(LoaderTest, FirstSourceThatHasThePathWins) {
    UseFolders(dir_.File("game/de/"));
    io::Loader* loader = io::Loader::Instance();
    core::ptr<io::IStream> both = loader->Load("data/both.txt");
    ASSERT_TRUE(both);
    EXPECT_EQ(ReadAll(both), "localized");
    // The stream's name is the joined path in the folder that had the file, here the localized
    // one.
    EXPECT_EQ(both->GetName(), dir_.File("game/de/data/both.txt"));
    // plain.txt is not in the localized folder, so the search falls through to the game folder.
    core::ptr<io::IStream> plain = loader->Load("data/plain.txt");
    ASSERT_TRUE(plain);
    EXPECT_EQ(ReadAll(plain), "only plain");
}

TEST_F(LoaderTest, PrefixIsJoinedWithoutASeparator) {
    dir_.Write("game/dedata/both.txt", "run together");
    // With prefix game/de and no trailing slash, data/both.txt becomes game/dedata/both.txt, the
    // file written just above.
    UseFolders(dir_.File("game/de"));
    core::ptr<io::IStream> stream = io::Loader::Instance()->Load("data/both.txt");
    ASSERT_TRUE(stream);
    EXPECT_EQ(ReadAll(stream), "run together");
}

TEST_F(LoaderTest, MissingPathGivesAnEmptyHandleAfterOneLine) {
    UseFolders(dir_.File("game/de/"));
    testsupport::LogCapture log;
    EXPECT_FALSE(io::Loader::Instance()->Load("data/none.txt"));
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"LOAD: data/none.txt"});
}

// A resource is a file's bytes: a folder (which opens as a file on Linux)
// and a pipe (whose open would wait for a writer) are quietly not one. Only an
// empty resulting path reaches the file itself, which says so.
TEST_F(LoaderTest, OnlyRegularFilesAreResourcesAndOnlyAnEmptyPathIsLogged) {
    // A named pipe: the test would hang if Load opened it, since opening waits for a writer.
    ASSERT_EQ(mkfifo(dir_.File("game/data/pipe").c_str(), 0600), 0);
    struct Case {
        std::string prefix;
        std::string name;
        std::vector<std::string> logged_after_load;
    };
    // Each case joins prefix and name. Game() with an empty name, data or data/ names a folder.
    // data/pipe, or the pipe's full path with an empty name, names the pipe. Only the first case
    // gives an empty path.
    const Case cases[] = {
        {"", "", {"Empty filename was given!"}},
        {Game(), "", {}},
        {Game(), "data", {}},
        {Game(), "data/", {}},
        {Game(), "data/pipe", {}},
        {dir_.File("game/data/pipe"), "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.prefix + "\" + \"" + c.name + "\"");
        io::Loader::Instance()->ClearSources();
        io::Loader::Instance()->AddSource(
            core::ptr<io::Loader::Source>(new io::FileSystemSource(c.prefix)));
        testsupport::LogCapture log;
        EXPECT_FALSE(io::Loader::Instance()->Load(c.name));
        // Every Load logs its LOAD line first, and any line from the file comes after it.
        std::vector<std::string> expected{"LOAD: " + c.name};
        expected.insert(expected.end(), c.logged_after_load.begin(), c.logged_after_load.end());
        EXPECT_EQ(log.Lines(), expected);
    }
}

TEST_F(LoaderTest, EmptySourceListFindsNothing) {
    io::Loader::Instance()->ClearSources();
    EXPECT_FALSE(io::Loader::Instance()->Load("CMakeLists.txt"));
}

TEST_F(LoaderTest, NamesThatLeaveTheDataFoldersAreRefused) {
    UseFolders(dir_.File("game/de/"));
    // Refused names are any with a .. component under either slash, an absolute path, and a name
    // starting with a backslash. Each is logged after its LOAD line.
    const std::string refused[] = {
        "../secret.txt",   "data/../../secret.txt", "..",           "data/..", "..\\secret.txt",
        "data\\..\\..\\x", dir_.File("secret.txt"), "\\secret.txt",
    };
    for (const std::string& name : refused) {
        SCOPED_TRACE(name);
        testsupport::LogCapture log;
        EXPECT_FALSE(io::Loader::Instance()->Load(name));
        EXPECT_EQ(log.Lines(),
                  (std::vector<std::string>{
                      "LOAD: " + name, "Refused resource name outside the data folders: " + name}));
    }
}

TEST_F(LoaderTest, DotsInsideNamesAreAllowed) {
    // ..x and a..b contain dots but no .. component, and ./ is a single dot, so these must load
    // with only the LOAD line logged.
    dir_.Write("game/data/..x/a..b", "dots");
    dir_.Write("game/data/.hidden", "hidden");
    UseFolders(dir_.File("game/de/"));
    for (const char* name : {"data/..x/a..b", "data/./.hidden"}) {
        SCOPED_TRACE(name);
        testsupport::LogCapture log;
        EXPECT_TRUE(io::Loader::Instance()->Load(name));
        EXPECT_EQ(log.Lines().size(), 1u);
    }
}

}  // namespace
