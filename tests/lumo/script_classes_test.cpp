/*
 * Checks the Ruby bindings of the power-up table and of the player's power-up set by evaluating
 * snippets in the script engine and comparing each result's inspect text. PowerupDefinition
 * answers from the loaded table, and PowerupSet trades for the selected profile, writing tokens
 * and levels back to the users file, which the tests reread. Wrong receivers or arguments each
 * produce one log line instead of stopping the test. A set that was not reloaded after the
 * selected player changed refuses to trade.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/users.h"
#include "lumo/level_set.h"
#include "lumo/powerup_set.h"
#include "powerup_fixture.h"
#include "script/engine_ruby.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/working_folder.h"

namespace {

// One snippet and the inspect text its value must give, or, in the error cases, the single log
// line it must write.
struct Case {
    const char* code;
    const char* inspected;  // the result's inspect text
};

class ScriptClassesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        lumotest::LoadPowerupKinds();
        // The static flag defines the script class only once per process, even if the suite's
        // setup runs more than once.
        static bool defined = false;
        if (!defined) {
            lumo::PowerupSet::DefineScriptClass();
            defined = true;
        }
    }

    // The process-wide profiles and power-ups go while the profiles' file is
    // still there, so no later test plays as this test's player.
    void TearDown() override {
        game::Users::Destroy();
        lumo::PowerupSet::Destroy();
    }

    // The parentheses make a multi-statement snippet such as 'class ...; end; X' inspect the value
    // of its last statement.
    std::string Inspect(const std::string& code) {
        return engine_->Eval("(" + code + ").inspect")->ToString();
    }
    void Check(const Case& c) { EXPECT_EQ(Inspect(c.code), c.inspected) << c.code; }

    script::EngineRuby* engine_ = script::EngineRuby::Start();
    testsupport::TempDir dir_;
};

TEST_F(ScriptClassesTest, PowerupDefinitionAnswersFromTheTable) {
    // A level index outside the table, negative or as large as 2**40 gives price 0, and a float is
    // taken as its level. get on a subclass returns an instance of that subclass, and two gets of
    // the same name are not the same object, so equal? answers false.
    const Case cases[] = {
        {"PowerupDefinition.get('remove_row').name", "\"remove_row\""},
        {"PowerupDefinition.get('remove_row').level_count", "3"},
        {"PowerupDefinition.get('remove_row').level_price(1)", "20"},
        {"PowerupDefinition.get('remove_row').level_price(2.0)", "30"},
        {"PowerupDefinition.get('remove_row').level_price(99)", "0"},
        {"PowerupDefinition.get('remove_row').level_price(-1)", "0"},
        {"PowerupDefinition.get('remove_row').level_price(2**40)", "0"},
        {"PowerupDefinition.get('').level_price(0)", "1"},
        {"PowerupDefinition.get('nosuch')", "nil"},
        {"PowerupDefinition.load_table('data/other.xml')", "nil"},
        {"PowerupDefinition.names",
         R"(["", "recolor", "remove_block", "remove_col", "remove_color", "remove_rb", "remove_row", "rnd_bombs", "unbuyable_top"])"},
        {"class SpecialKind < PowerupDefinition; end; SpecialKind.get('recolor').class.name",
         "\"SpecialKind\""},
        {"PowerupDefinition.get('recolor').equal?(PowerupDefinition.get('recolor'))", "false"},
    };
    for (const Case& c : cases) {
        Check(c);
    }
}

TEST_F(ScriptClassesTest, WrongReceiversAndArgumentsAreTheScriptsTypeError) {
    const Case cases[] = {
        {"PowerupDefinition.new.name", "EngineRuby: allocator undefined for PowerupDefinition"},
        {"PowerupDefinition.get(5)", "EngineRuby: wrong argument type Integer (expected String)"},
        {"PowerupDefinition.get('recolor').level_price('1')",
         "EngineRuby: no implicit conversion to float from String"},
        {"PowerupSet.buy(nil)", "EngineRuby: wrong argument type NilClass (expected String)"},
    };
    for (const Case& c : cases) {
        // A capture per case, so the one-line check sees only this snippet's output.
        testsupport::LogCapture log;
        // Errors are logged with an EngineRuby prefix and Eval returns normally.
        engine_->Eval(c.code);
        ASSERT_EQ(log.Lines().size(), 1u) << c.code;
        EXPECT_EQ(log.Lines()[0], c.inspected);
    }
}

TEST_F(ScriptClassesTest, PowerupSetIsTheShopOverTheSelectedPlayer) {
    {
        // The block closes this Users before the process-wide profiles are pointed at the same
        // file.
        game::Users users(dir_.File("users.dat"));
        core::ptr<game::User> ann(new game::User("ann"));
        ann->GetOptions().Set("tokens", core::Value("40"));
        ann->GetOptions().Set("powerups", core::Value("remove_col:1;remove_row:0"));
        users.Add(ann);
    }
    game::Users::SetPath(dir_.File("users.dat"));

    // buy refuses remove_rb, which can_buy does not list; after buying, remove_row's max_level is
    // 1 while its level and filling start at 0; sell refuses recolor, which ann does not hold.
    const Case cases[] = {
        {"PowerupSet.reload!", "true"},
        {"PowerupSet.dump", "\"remove_col:1;remove_row:0\""},
        {"PowerupSet.empty?", "false"},
        {"PowerupSet.include?('remove_row')", "true"},
        {"PowerupSet.include?('recolor')", "false"},
        {"PowerupSet.max_level('remove_col')", "1"},
        {"PowerupSet.level('recolor')", "nil"},
        {"PowerupSet.filling('recolor')", "nil"},
        {"PowerupSet.can_buy", R"(["", "recolor", "remove_color", "remove_row", "unbuyable_top"])"},
        {"PowerupSet.buy('remove_row')", "true"},
        {"PowerupSet.buy('remove_rb')", "false"},
        {"PowerupSet.max_level('remove_row')", "1"},
        {"PowerupSet.level('remove_row')", "0"},
        {"PowerupSet.filling('remove_row')", "0.0"},
        {"PowerupSet.sell('remove_col')", "true"},
        {"PowerupSet.sell('recolor')", "false"},
        {"PowerupSet.dump", "\"remove_col:0;remove_row:1\""},
        {"PowerupSet.select('remove_row')", "nil"},
    };
    for (const Case& c : cases) {
        Check(c);
    }
    // select in a script changes the selection of the process-wide set.
    EXPECT_EQ(lumo::PowerupSet::Instance()->GetSelected(), "remove_row");
    // Rereading the file shows that the trades were written to ann's profile.
    game::Users reread(dir_.File("users.dat"));
    EXPECT_EQ(reread.GetSelected()->GetOptions().Get("tokens").ToString(), "50");
    EXPECT_EQ(reread.GetSelected()->GetOptions().Get("powerups").ToString(),
              "remove_col:0;remove_row:1");
}

// The set follows the selected player only when reloaded. A script that
// trades after switching players without reloading must not pass the
// previous player's power-ups into the new player's profile.
TEST_F(ScriptClassesTest, PowerupSetTradesOnlyForThePlayerWhosePowerupsItHolds) {
    testsupport::TempDir dir;
    const std::string path = dir.File("users.dat");
    {
        game::Users users(path);
        core::ptr<game::User> ann(new game::User("ann"));
        ann->GetOptions().Set("tokens", core::Value("100"));
        ann->GetOptions().Set("powerups", core::Value("remove_col:1;recolor:0"));
        users.Add(ann);
        core::ptr<game::User> bob(new game::User("bob"));
        bob->GetOptions().Set("tokens", core::Value("100"));
        users.Add(bob);
        // ann is selected when this Users closes, so the reload below loads her power-ups.
        users.Select("ann");
    }
    game::Users::SetPath(path);
    ASSERT_EQ(Inspect("PowerupSet.reload!"), "true");
    // Switching to bob without reloading leaves the set holding ann's power-ups.
    game::Users::Instance()->Select("bob");
    // Snapshot used below to show that no refused trade wrote to the file.
    const std::string file_before = dir.Read("users.dat");

    // dump lists names sorted, so ann's 'remove_col:1;recolor:0' comes back with recolor first,
    // and can_buy is empty while the set is not the selected player's.
    const Case refused[] = {
        {"PowerupSet.buy('remove_row')", "false"},
        {"PowerupSet.sell('remove_col')", "false"},
        {"PowerupSet.can_buy", "[]"},
        {"PowerupSet.dump", "\"recolor:0;remove_col:1\""},
    };
    // The capture starts here so that it holds the refusal lines.
    testsupport::LogCapture log;
    for (const Case& c : refused) {
        Check(c);
    }
    for (const char* refusal : {"buying remove_row", "selling remove_col"}) {
        EXPECT_TRUE(log.Has(std::string("PowerupSet: ") + refusal +
                            " refused: the set holds the power-ups of ann, not of the selected "
                            "bob; reload it first"));
    }
    EXPECT_EQ(dir.Read("users.dat"), file_before);
    const core::Options& bob = game::Users::Instance()->GetSelected()->GetOptions();
    EXPECT_EQ(bob.Get("tokens").ToString(), "100");
    // bob never had a powerups option, and the refusals did not create one.
    EXPECT_EQ(bob.Get("powerups").type, core::Value::UNSET);

    // Reloaded, the set is bob's own and trades for him.
    const Case reloaded[] = {
        {"PowerupSet.reload!", "true"},
        {"PowerupSet.dump", "\"\""},
        {"PowerupSet.buy('remove_row')", "true"},
        {"PowerupSet.dump", "\"remove_row:0\""},
    };
    // Buying remove_row for bob starts it at level 0 and costs 12 of his 100 tokens, which the
    // reread shows as 88.
    for (const Case& c : reloaded) {
        Check(c);
    }
    game::Users reread(path);
    EXPECT_EQ(reread.Find("bob")->GetOptions().Get("powerups").ToString(), "remove_row:0");
    EXPECT_EQ(reread.Find("bob")->GetOptions().Get("tokens").ToString(), "88");
    // ann's profile is left untouched by bob's trade.
    EXPECT_EQ(reread.Find("ann")->GetOptions().Get("powerups").ToString(),
              "remove_col:1;recolor:0");
    EXPECT_EQ(reread.Find("ann")->GetOptions().Get("tokens").ToString(), "100");
}

}  // namespace
