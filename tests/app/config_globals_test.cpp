/*
 * Checks the script globals for settings against files in a temporary folder: config_get and
 * config_set, and their link with the selected player's options. Each test reads the settings file
 * back as written to disk, and a refused or mistyped call leaves it as it was.
 */
#include <gtest/gtest.h>

#include <string>

#include "app_script_test.h"
#include "config/config.h"
#include "game/users.h"
#include "support/temp_dir.h"

namespace {

// Settings and profiles in a temporary folder, fresh for each test.
class ConfigGlobalsTest : public apptest::AppScriptTest {
protected:
    // The paths are set before either service is reached, so both read and write the test's own
    // folder.
    void SetUp() override {
        AppScriptTest::SetUp();
        core::Config::SetPath(dir_.File("config.cfg"));
        game::Users::SetPath(dir_.File("users.dat"));
    }
    // Destroying both services makes the next test's SetPath apply to new instances.
    void TearDown() override {
        core::Config::Destroy();
        game::Users::Destroy();
        AppScriptTest::TearDown();
    }

    std::string OnDisk() const { return dir_.Read("config.cfg"); }

    testsupport::TempDir dir_;
};

TEST_F(ConfigGlobalsTest, SettingsAreTextWrittenAtOnce) {
    // A setting that was never set reads as an empty String, not nil.
    EXPECT_EQ(Inspect("config_get('volume')"), "\"\"");
    EXPECT_EQ(Inspect("config_set('volume', '0.5')"), "nil");
    // config_set writes the file at once, each line ending in CR LF.
    EXPECT_EQ(OnDisk(), "volume = 0.5\r\n");
    EXPECT_EQ(Inspect("config_get('volume')"), "\"0.5\"");
    EXPECT_EQ(core::Config::Instance()->Get("volume").type, core::Value::STRING);
}

TEST_F(ConfigGlobalsTest, TheSelectedUsersOptionIsSetTooAndWins) {
    Eval("config_set('fullscreen', '0')");
    Eval("user_add('Ann')");
    // The option is set only on the player, yet config_get returns it, so the player's value wins
    // over the file's "0".
    game::Users::Instance()->GetSelected()->GetOptions().Set("fullscreen", core::Value("1"));
    EXPECT_EQ(Inspect("config_get('fullscreen')"), "\"1\"");

    Eval("config_set('lod', '2')");
    EXPECT_EQ(Inspect("seluser_get_option('lod')"), "\"2\"");
    // A fresh Users read from the file shows that config_set saved the player's option to disk.
    game::Users on_disk(dir_.File("users.dat"));
    EXPECT_EQ(on_disk.Find("Ann")->GetOptions().Get("lod").ToString(), "2");
}

TEST_F(ConfigGlobalsTest, TextsThatWouldBreakTheFileAreRefused) {
    Eval("config_set('name', 'kept')");
    const char* const refused[] = {
        "config_set('name', \"a\\nlod = 9\")", "config_set('name', \"a\\r\")",
        "config_set(\"lod\\nname\", 'x')",     "config_set('lod = 9', 'x')",
        "config_set('name', \"a\\0b\")",
    };
    // Each refusal returns nil and logs exactly one line.
    for (const char* code : refused) {
        SCOPED_TRACE(code);
        const size_t before = log_.Lines().size();
        EXPECT_EQ(Inspect(code), "nil");
        EXPECT_EQ(log_.Lines().size(), before + 1) << "a refusal is logged";
    }
    // Only the setting made before the refusals reached the file.
    EXPECT_EQ(OnDisk(), "name = kept\r\n");
    EXPECT_EQ(Inspect("config_get('name')"), "\"kept\"");
    EXPECT_EQ(Inspect("config_get('lod')"), "\"\"");
}

TEST_F(ConfigGlobalsTest, NonTextsAreTheScriptsTypeError) {
    EXPECT_EQ(Raised("config_set('volume', 1)"), "TypeError");
    EXPECT_EQ(Raised("config_set(nil, '1')"), "TypeError");
    EXPECT_EQ(Raised("config_get(:volume)"), "TypeError");
    EXPECT_EQ(OnDisk(), "");
}

}  // namespace
