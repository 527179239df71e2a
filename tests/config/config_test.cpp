/*
 * Tests core::Config, which reads a defaults file and a user file of key = value lines and
 * rewrites the user file on every successful Set. Get answers with the selected profile's option
 * first, then the user file, then the defaults. The fixture points the config file and the loader
 * at a temporary folder and destroys the config, the user profiles and the loader after each test.
 * Destroying the config is also how a test forces the file to be written or simulates a restart,
 * and OnDisk reads the file back so expectations compare exact saved text.
 */
#include "config/config.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/users.h"
#include "io/loader.h"
#include "io/memory_stream.h"
#include "support/disk_budget.h"
#include "support/loader_folder.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

// Wraps the text as an in-memory stream for Parse, so a test can feed lines without writing a
// file.
core::ptr<io::IStream> Text(const std::string& text) {
    return core::ptr<io::IStream>(new io::MemoryStream(text.data(), text.size()));
}

// Every process-wide object involved points into a temporary folder and is
// destroyed after each test, so no test sees another's settings.
class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        core::Config::SetPath(dir_.File("config.cfg"));
        testsupport::LoadOnlyFrom(dir_.Path());
    }
    void TearDown() override {
        core::Config::Destroy();
        game::Users::Destroy();
        io::Loader::Destroy();
    }

    core::Config& Config() { return *core::Config::Instance(); }
    std::string OnDisk() const { return dir_.Read("config.cfg"); }

    testsupport::TempDir dir_;
};

TEST_F(ConfigTest, TheUserFileOverridesDefaultsAndOnlyDifferencesAreSaved) {
    dir_.Write("defaults.cfg", "volume = 1\nfullscreen = 0\n");
    dir_.Write("config.cfg", "volume = 2\r\n");
    Config().LoadDefaults("defaults.cfg");
    Config().Load();
    EXPECT_EQ(Config().Get("volume").ToString(), "2");
    EXPECT_EQ(Config().Get("fullscreen").ToString(), "0");
    EXPECT_EQ(Config().Get("missing").type, core::Value::UNSET);

    EXPECT_TRUE(Config().Set("zoom", core::Value("3")));
    // Only keys that differ from their defaults are written, each as key = value ended by CRLF.
    EXPECT_EQ(OnDisk(), "volume = 2\r\nzoom = 3\r\n");
    EXPECT_TRUE(Config().Set("volume", core::Value("1")));
    EXPECT_EQ(OnDisk(), "zoom = 3\r\n") << "a value equal to its default is not written";
}

TEST_F(ConfigTest, SavedValuesAreTheirTextInKeyOrder) {
    EXPECT_TRUE(Config().Set("b_flag", core::Value(true)));
    EXPECT_TRUE(Config().Set("a_ratio", core::Value(0.123456789f)));
    EXPECT_TRUE(Config().Set("c_name", core::Value("x y")));
    // Keys come out sorted, a bool as true and a float with six significant digits, so 0.123456789
    // is saved as 0.123457.
    EXPECT_EQ(OnDisk(), "a_ratio = 0.123457\r\nb_flag = true\r\nc_name = x y\r\n");
}

TEST_F(ConfigTest, TheFileIsWrittenWhenTheSettingsGoAway) {
    Config().Parse(Text("lod = 2\n"), false);
    // Destroying the config alone writes the parsed value to the file.
    core::Config::Destroy();
    EXPECT_EQ(OnDisk(), "lod = 2\r\n");
}

TEST_F(ConfigTest, TheSelectedUsersOptionWins) {
    game::Users::SetPath(dir_.File("users.dat"));
    Config().Set("music", core::Value("0.5"));
    // Adding the only user makes ann the selected one, whose options then shadow the config value
    // 0.5.
    game::Users::Instance()->Add(core::ptr<game::User>(new game::User("ann")));
    core::ptr<game::User> ann = game::Users::Instance()->GetSelected();
    ann->GetOptions().Set("music", core::Value("0.9"));
    EXPECT_EQ(Config().Get("music").ToString(), "0.9");
    EXPECT_EQ(Config().Get("other").type, core::Value::UNSET);

    // Set writes through to the selected user's options as well as to the config file.
    EXPECT_TRUE(Config().Set("music", core::Value("0.2")));
    EXPECT_EQ(ann->GetOptions().Get("music").ToString(), "0.2");
    EXPECT_EQ(OnDisk(), "music = 0.2\r\n");
    // A second Users object built from the same file shows that the profile change was saved, not
    // only held in memory.
    game::Users reread(dir_.File("users.dat"));
    EXPECT_EQ(reread.GetSelected()->GetOptions().Get("music").ToString(), "0.2")
        << "the profiles were written too";
}

TEST_F(ConfigTest, SettingsThatWouldBreakTheFileAreRefused) {
    struct Case {
        const char* what;
        std::string key;
        std::string value;
    };
    const Case cases[] = {
        {"LF in the value", "name", "x\nfullscreen = 1"},
        {"CR in the value", "name", "x\rfullscreen = 1"},
        {"LF in the key", "a\nfullscreen", "1"},
        {"CR in the key", "a\r", "1"},
        {"= in the key", "fullscreen = 1\nname", "x"},
        {"bare = in the key", "a=b", "1"},
        {"zero byte in the value", "name", std::string("x\0y", 3)},
        {"empty key", "", "1"},
        {"key starting with #", "#volume", "1"},
        {"blank before the key", " volume", "1"},
        {"tab after the key", "volume\t", "1"},
    };
    // name holds a known value, so each case can check that a refused Set left both it and the
    // file untouched.
    Config().Set("name", core::Value("kept"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::LogCapture log;
        EXPECT_FALSE(Config().Set(c.key, core::Value(c.value)));
        // Each refusal logs exactly one line.
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(Config().Get("name").ToString(), "kept");
        // A refused key reads back as empty text, except name, which keeps its earlier value.
        EXPECT_EQ(Config().Get(c.key).ToString(), c.key == "name" ? "kept" : "");
        EXPECT_EQ(OnDisk(), "name = kept\r\n");
    }
}

// What Set stores comes back from the file after a restart, whatever blanks
// and quotes it has at its ends.
TEST_F(ConfigTest, ValuesReadBackExactlyAfterARestart) {
    const std::vector<std::string> values = {
        "plain",
        " leading",
        "trailing ",
        "\tboth\t",
        "\"quoted\"",
        "\"open",
        "close\"",
        "\"",
        "\"\"",
        "  ",
        "",
        "a = b",
        "# not a comment",
        "in \"the\" middle",
        "' single '",
    };
    std::vector<std::string> keys;
    // Keys are key0, key1 and so on, in the order of the values.
    for (size_t i = 0; i < values.size(); ++i) {
        keys.push_back("key" + std::to_string(i));
        ASSERT_TRUE(Config().Set(keys.back(), core::Value(values[i]))) << values[i];
    }
    // After Destroy, the next Config() is a new instance, so every value below must come from the
    // file that Set wrote.
    core::Config::Destroy();
    for (size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(Config().Get(keys[i]).ToString(), values[i]) << "[" << values[i] << "]";
    }
    // Values with blanks at an end are written in quotes, while plain ones are written as they
    // are.
    EXPECT_NE(OnDisk().find("key1 = \" leading\"\r\n"), std::string::npos) << OnDisk();
    EXPECT_NE(OnDisk().find("key0 = plain\r\n"), std::string::npos) << OnDisk();
}

TEST_F(ConfigTest, AKillDuringASaveLeavesTheOldOrTheNewFile) {
    Config().Set("name", core::Value("old"));
    const std::string old_content = OnDisk();
    const std::string new_content = "name = a longer new name\r\n";
    // Each budget from 0 up to one byte short of the new text cuts the save at a different point;
    // each must leave the old file whole and make Set return false.
    for (size_t budget = 0; budget < new_content.size(); ++budget) {
        SCOPED_TRACE(budget);
        testsupport::LogCapture log;
        testsupport::DiskBudget disk(budget);
        EXPECT_FALSE(Config().Set("name", core::Value("a longer new name")));
        EXPECT_EQ(OnDisk(), old_content);
        EXPECT_EQ(log.Lines().size(), 1u) << "the failure is logged";
    }
    // Once the budget is gone, the same Set succeeds, so the earlier failures came from the limit
    // alone.
    EXPECT_TRUE(Config().Set("name", core::Value("a longer new name")));
    EXPECT_EQ(OnDisk(), new_content);
}

TEST_F(ConfigTest, ASaveThatCannotBeWrittenIsReported) {
    // The folder named missing does not exist, so the save fails while the value is still set in
    // memory.
    core::Config::SetPath(dir_.File("missing/config.cfg"));
    testsupport::LogCapture log;
    EXPECT_FALSE(Config().Set("name", core::Value("x")));
    EXPECT_EQ(Config().Get("name").ToString(), "x") << "kept in memory";
    EXPECT_EQ(log.Lines().size(), 1u);
}

// A damaged file is read quietly for what it holds: lines without a key are
// skipped and nothing after a zero byte counts.
TEST_F(ConfigTest, DamagedFilesAreReadSilentlyForTheRestTheyHold) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string volume;
    };
    const Case cases[] = {
        {"stops at a zero byte", std::string("volume = 4\nzoom = 1\0volume = 9\n", 31), "4"},
        {"binary garbage", std::string("\x89PNG\r\n\x1a\n\xff\xfe\x01", 11), "1"},
        {"lines without keys", "=\n = 3\n==\n", "1"},
        {"truncated mid-line", "volume = 5\nzoo", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh config that reads its own pair of files.
        core::Config::Destroy();
        dir_.Write("defaults.cfg", "volume = 1\n");
        dir_.Write("config.cfg", c.bytes);
        Config().LoadDefaults("defaults.cfg");
        // The capture starts after LoadDefaults, so only messages from reading the damaged file
        // count, and there must be none.
        testsupport::LogCapture log;
        Config().Load();
        // Cases whose file yields no volume key fall back to the default of 1.
        EXPECT_EQ(Config().Get("volume").ToString(), c.volume);
        EXPECT_EQ(log.Lines(), std::vector<std::string>{});
    }
}

}  // namespace
