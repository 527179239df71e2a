/*
 * Checks the script globals that reach the platform layer and the high-score tables. For each
 * test, a RecordingPlatform takes the place of the platform implementation and writes every
 * fullscreen and wallpaper request into a list of strings. It also maps user folders below a
 * temporary folder. The tests compare that list, the values the scripts return and the log with
 * what each call should do. ScoresGlobalsTest also fixes the time zone to UTC, so that stored
 * seconds format the same on every machine.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "app_script_test.h"
#include "platform/platform.h"
#include "support/score_file.h"
#include "support/temp_dir.h"

namespace {

using testsupport::ScoreFile;

// Records the display calls and keeps the application-data folders below a
// temporary folder.
class RecordingPlatform : public platform::IPlatform {
public:
    // The call list is held by reference, so the fixture's vector must outlive this platform; root
    // is the folder every user-data path is built under.
    RecordingPlatform(std::vector<std::string>& calls, std::string root)
        : calls_(calls), root_(std::move(root)) {}

    void Sleep(uint32_t) override {}
    void Init(int32_t, int32_t, int32_t, bool, const std::string&) override {}
    void SetFullscreen(bool fullscreen) override {
        calls_.push_back(fullscreen ? "fullscreen" : "windowed");
    }
    void Close() override {}
    void Run(platform::Application*) override {}
    // Gives root/name/ with a trailing slash and ignores the integer argument, so the folder
    // always lies inside the temporary folder.
    std::string GetUserFolder(int32_t, const std::string& name) override {
        return root_ + "/" + name + "/";
    }
    void SetIcon(const std::string&) override {}
    void SetTitle(const std::string&) override {}
    void ShowCursor(bool) override {}
    // Records one line per call, such as "wallpaper gallery/p1.jpg stretched" or "... as is",
    // which the wallpaper test compares literally.
    void SetWallpaper(const std::string& image_path, bool stretched) override {
        calls_.push_back("wallpaper " + image_path + (stretched ? " stretched" : " as is"));
    }

private:
    std::vector<std::string>& calls_;
    std::string root_;
};

class PlatformGlobalsTest : public apptest::AppScriptTest {
protected:
    // The base setup runs first, then the recording platform is handed to the Platform singleton;
    // TearDown undoes this with Platform::Destroy before the base teardown runs.
    void SetUp() override {
        AppScriptTest::SetUp();
        platform::Platform::Instance()->SetImplementation(
            new RecordingPlatform(calls_, dir_.Path()));
    }
    void TearDown() override {
        platform::Platform::Destroy();
        AppScriptTest::TearDown();
    }

    // The tests write their score files here, and the recording platform roots its user folders
    // here.
    testsupport::TempDir dir_;
    std::vector<std::string> calls_;
};

TEST_F(PlatformGlobalsTest, FullscreenIsOffOnlyForFalseAndZero) {
    struct Case {
        const char* argument;
        const char* mode;
    };
    // Only false and integer zero give windowed. nil, the float 0.0, the string '0' and -1 all
    // turn fullscreen on.
    const Case cases[] = {
        {"false", "windowed"}, {"0", "windowed"},     {"true", "fullscreen"}, {"1", "fullscreen"},
        {"nil", "fullscreen"}, {"0.0", "fullscreen"}, {"'0'", "fullscreen"},  {"-1", "fullscreen"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.argument);
        calls_.clear();
        // Each call must give nil and record exactly one mode, which is why the list is cleared
        // first.
        EXPECT_EQ(Inspect(std::string("video_set_fullscreen(") + test.argument + ")"), "nil");
        EXPECT_EQ(calls_, (std::vector<std::string>{test.mode}));
    }
    // After all eight calls, context_get('fs') is still the empty string, so setting the mode
    // writes no shared value.
    EXPECT_EQ(Inspect("context_get('fs')"), "\"\"") << "the shared value is left alone";
}

TEST_F(PlatformGlobalsTest, WallpaperIsStretchedOnlyForThatExactMode) {
    // Only the exact lowercase word counts as stretched: a capital letter, a trailing space,
    // another mode or the empty string all record "as is".
    const char* const modes[] = {"stretched", "Stretched", "stretched ", "tiled", ""};
    for (const char* mode : modes) {
        Eval(std::string("wallpaper_set('gallery/p1.jpg', '") + mode + "')");
    }
    EXPECT_EQ(calls_, (std::vector<std::string>{
                          "wallpaper gallery/p1.jpg stretched", "wallpaper gallery/p1.jpg as is",
                          "wallpaper gallery/p1.jpg as is", "wallpaper gallery/p1.jpg as is",
                          "wallpaper gallery/p1.jpg as is"}));
    // A nil path or a symbol as the mode raises TypeError before reaching the platform; the count
    // staying at five confirms nothing was recorded.
    EXPECT_EQ(Raised("wallpaper_set(nil, 'stretched')"), "TypeError");
    EXPECT_EQ(Raised("wallpaper_set('p.jpg', :stretched)"), "TypeError");
    EXPECT_EQ(calls_.size(), 5u);
}

// High-score files as the game writes them: a count, then per entry the name's
// length and bytes, the score and the time, little-endian 32-bit numbers.
class ScoresGlobalsTest : public PlatformGlobalsTest {
protected:
    // TZ is set to UTC and re-read with tzset, so the stored seconds format the same everywhere:
    // 31536000 seconds shows as 01/01/1971 00:00.
    void SetUp() override {
        PlatformGlobalsTest::SetUp();
        setenv("TZ", "UTC", 1);
        tzset();
    }

    // Builds count rows of three empty strings, each preceded by a comma and a space, to follow
    // the filled rows; a count of 2 gives two such rows.
    static std::string BlankRows(int count) {
        std::string rows;
        for (int i = 0; i < count; ++i) {
            rows += ", [\"\", \"\", \"\"]";
        }
        return rows;
    }
};

TEST_F(ScoresGlobalsTest, TenRowsOfNameScoreAndTimeFromTheNamedTable) {
    // The three entries are written out of score order. The rows come back from high to low score,
    // 1200, 90, -7, with 31536000, 120 and 60 seconds shown as dates. Seven blank rows pad the
    // list to ten.
    dir_.Write("classic/classic.sc", ScoreFile()
                                         .Int(3)
                                         .Entry("ann", 1200, 31536000)
                                         .Entry("bob", -7, 60)
                                         .Entry("cy", 90, 120)
                                         .Bytes());
    const std::string expected =
        "[[\"ann\", \"1200\", \"01/01/1971 00:00\"], [\"cy\", \"90\", \"01/01/1970 00:02\"], "
        "[\"bob\", \"-7\", \"01/01/1970 00:01\"]" +
        BlankRows(7) + "]";
    EXPECT_EQ(Inspect("scores_get('anything', 'classic')"), expected);
    EXPECT_EQ(Inspect("scores_get(nil, 'classic')"), expected) << "the first argument is not read";
}

TEST_F(ScoresGlobalsTest, MissingOrRefusedTablesGiveBlankRowsAndCreateNothing) {
    dir_.Write("secret.sc", ScoreFile().Int(1).Entry("x", 5, 1).Bytes());
    // substr(2) drops the comma and space before the first of ten blank rows, so the list opens
    // straight after its bracket.
    const std::string blank = "[" + BlankRows(10).substr(2) + "]";
    EXPECT_EQ(Inspect("scores_get('', 'missing')"), blank);
    // Parent steps, a slash, an empty name and a name ending in .sc are each refused with one log
    // line and blank rows, though secret.sc exists in the temporary folder.
    const char* const refused[] = {"..", "../secret", "a/b", "", "x.sc"};
    for (const char* name : refused) {
        SCOPED_TRACE(name);
        const size_t before = log_.Lines().size();
        EXPECT_EQ(Inspect(std::string("scores_get('', '") + name + "')"), blank);
        EXPECT_EQ(log_.Lines().size(), before + 1) << "a refusal is logged";
    }
    EXPECT_EQ(Raised("scores_get('classic', nil)"), "TypeError");
    // Reading a missing table leaves no file behind, and the stat check shows it made no folder
    // either.
    EXPECT_EQ(dir_.Read("missing/missing.sc"), "");
    struct stat info {};
    EXPECT_NE(stat(dir_.File("missing").c_str(), &info), 0) << "reading made no folder";
}

}  // namespace
