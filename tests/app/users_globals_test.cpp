/*
 * Tests the profile functions that scripts call: listing, adding, selecting and deleting players,
 * and reading and writing the selected player's options. Each test points game::Users at users.dat
 * in a fresh temporary folder and destroys the singleton afterwards, so profiles never pass
 * between tests. Results are checked as the script sees them through Inspect or Raised. One test
 * checks that an option reaches the file at once, by reading users.dat with a second game::Users.
 */
#include <gtest/gtest.h>

#include <string>

#include "app_script_test.h"
#include "game/users.h"
#include "support/temp_dir.h"

namespace {

// The process-wide profiles live in a temporary users.dat, fresh for each test.
class UsersGlobalsTest : public apptest::AppScriptTest {
protected:
    void SetUp() override {
        AppScriptTest::SetUp();
        // Set before any script touches the profiles, so every test reads and writes only its own
        // temporary file.
        game::Users::SetPath(dir_.File("users.dat"));
    }
    void TearDown() override {
        // Destroyed before the base teardown, so the next test starts from a new instance with its
        // own path.
        game::Users::Destroy();
        AppScriptTest::TearDown();
    }

    testsupport::TempDir dir_;
};

TEST_F(UsersGlobalsTest, WithoutUsersTheListIsEmptyAndNothingIsSelected) {
    EXPECT_EQ(Inspect("userlist_size"), "0");
    EXPECT_EQ(Inspect("userlist_empty"), "true");
    EXPECT_EQ(Inspect("userlist_selected"), "nil");
    EXPECT_EQ(Inspect("seluser_get_option('tokens')"), "\"\"");
    EXPECT_EQ(Inspect("seluser_set_option('tokens', '5')"), "nil");
    EXPECT_EQ(Inspect("user_exists?('')"), "false");
    // With no selected user, setting an option wrote nothing, so the generation on disk stays 0.
    EXPECT_EQ(game::Users::Instance()->GetGenerationOnDisk(), 0u) << "nothing was stored";
}

// Trace: each new name becomes selected, and a repeated name is ignored. Selecting nil or an
// unknown name keeps the selection. exists? matches case, spaces and length exactly. Deleting the
// selected Ann selects Bob, and deleting the last player leaves nil.
TEST_F(UsersGlobalsTest, AddingDeletingAndSelectingProfiles) {
    struct Step {
        const char* code;
        const char* result;
        const char* selected;
        const char* size;
    };
    const Step steps[] = {
        {"user_add('Ann')", "nil", "\"Ann\"", "1"},
        {"user_add('Bob')", "nil", "\"Bob\"", "2"},
        {"user_add('Ann')", "nil", "\"Bob\"", "2"},  // a name already there changes nothing
        {"user_select('Ann')", "nil", "\"Ann\"", "2"},
        {"user_select(nil)", "nil", "\"Ann\"", "2"},
        {"user_select('nobody')", "nil", "\"Ann\"", "2"},
        {"user_exists?('Bob')", "true", "\"Ann\"", "2"},
        {"user_exists?('bob')", "false", "\"Ann\"", "2"},
        {"user_exists?('Bob ')", "false", "\"Ann\"", "2"},
        {"user_exists?('Bo')", "false", "\"Ann\"", "2"},
        {"user_delete('Ann')", "nil", "\"Bob\"", "1"},
        {"user_delete('nobody')", "nil", "\"Bob\"", "1"},
        {"user_delete('Bob')", "nil", "nil", "0"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.code);
        EXPECT_EQ(Inspect(step.code), step.result);
        EXPECT_EQ(Inspect("userlist_selected"), step.selected);
        EXPECT_EQ(Inspect("userlist_size"), step.size);
        EXPECT_EQ(Inspect("userlist_empty"), std::string(step.size) == "0" ? "true" : "false");
    }
}

TEST_F(UsersGlobalsTest, NamesKeepEveryByte) {
    // The name holds a NUL followed by more bytes. It is found only when written whole, not when
    // cut before the NUL.
    Eval("user_add(\"Zo\\u00eb\\0x\")");
    EXPECT_EQ(Inspect("user_exists?(\"Zo\\u00eb\\0x\")"), "true");
    EXPECT_EQ(Inspect("user_exists?(\"Zo\\u00eb\")"), "false");
    EXPECT_EQ(Eval("userlist_selected")->ToString(), std::string("Zo\xEB\0x", 5));
    EXPECT_EQ(Inspect("userlist_selected == \"Zo\\u00eb\\0x\""), "true");
}

// Bob, the last player added, is selected and gets the option. Reading an option never set gives
// an empty String.
TEST_F(UsersGlobalsTest, TheSelectedUsersOptionsAreTextStoredAtOnce) {
    Eval("user_add('Ann'); user_add('Bob')");
    EXPECT_EQ(Inspect("seluser_set_option('tokens', '40')"), "nil");
    EXPECT_EQ(Inspect("seluser_get_option('tokens')"), "\"40\"");
    EXPECT_EQ(Inspect("seluser_get_option('never set')"), "\"\"");

    // A second Users reading the same file sees Bob's option stored as a String while Ann's stays
    // unset, so it was written when it was set.
    game::Users on_disk(dir_.File("users.dat"));
    const core::ptr<game::User> bob = on_disk.Find("Bob");
    ASSERT_TRUE(bob);
    EXPECT_EQ(bob->GetOptions().Get("tokens").type, core::Value::STRING);
    EXPECT_EQ(bob->GetOptions().Get("tokens").ToString(), "40");
    EXPECT_EQ(on_disk.Find("Ann")->GetOptions().Get("tokens").type, core::Value::UNSET);

    Eval("user_select('Ann')");
    EXPECT_EQ(Inspect("seluser_get_option('tokens')"), "\"\"");
}

// After every refused call the profile list still holds only Ann, she is still selected, and
// option "k" was never stored.
TEST_F(UsersGlobalsTest, NonTextNamesAreTheScriptsTypeError) {
    const char* const calls[] = {
        "user_add(5)",           "user_exists?(nil)",          "user_delete(:Ann)",
        "user_select(1)",        "seluser_set_option('k', 1)", "seluser_set_option(nil, 'v')",
        "seluser_get_option(2)",
    };
    Eval("user_add('Ann')");
    for (const char* code : calls) {
        SCOPED_TRACE(code);
        EXPECT_EQ(Raised(code), "TypeError");
    }
    EXPECT_EQ(Inspect("userlist_size"), "1");
    EXPECT_EQ(Inspect("userlist_selected"), "\"Ann\"");
    EXPECT_EQ(game::Users::Instance()->GetSelected()->GetOptions().Get("k").type,
              core::Value::UNSET);
}

}  // namespace
