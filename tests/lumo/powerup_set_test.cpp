/*
 * Tests PowerupSet, the owned power-ups. It covers parsing tokens and printing them back sorted,
 * charging every power-up together, the selection, and the shop, which buys and sells through the
 * selected profile's tokens and powerups options. PowerupSetTest reloads the fixture table before
 * each test. ShopTest adds a users.dat holding one profile with 100 tokens and remove_col:0. Each
 * shop step is checked both in memory and by rereading that file.
 */
#include "lumo/powerup_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fill_recorder.h"
#include "game/users.h"
#include "powerup_fixture.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

class PowerupSetTest : public ::testing::Test {
protected:
    void SetUp() override { lumotest::LoadPowerupKinds(); }
};

TEST_F(PowerupSetTest, ParsingKeepsOnePowerupPerKnownKind) {
    struct Case {
        const char* text;
        const char* back;
    };
    // Empty tokens are dropped and a repeated kind keeps its last token. A missing level reads 0,
    // a level is clamped to the kind's last one (remove_col:9 gives 1), and unknown kinds are
    // dropped. Output is sorted by name.
    const Case cases[] = {
        {"remove_row:1;;remove_col:0;", "remove_col:0;remove_row:1"},
        {"remove_row:0;remove_row:2", "remove_row:2"},
        {"remove_row:2;recolor", "recolor:0;remove_row:2"},
        {"nosuch:1;remove_col:9", "remove_col:1"},
        // The kind without a name is a kind like any other.
        {":2;remove_col", ":0;remove_col:0"},
        {"", ""},
        {";;", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        lumo::PowerupSet set;
        set.Parse(c.text);
        EXPECT_EQ(set.ToString(), c.back);
        EXPECT_EQ(set.IsEmpty(), std::string(c.back).empty());
    }
}

TEST_F(PowerupSetTest, UnknownKindsAreLoggedAndSkipped) {
    lumo::PowerupSet set;
    testsupport::LogCapture log;
    set.Parse("nosuch:1;remove_col:0");
    EXPECT_TRUE(log.Has("PowerupSet: unknown power-up \"nosuch:1\" skipped"));
    // Adding a kind logs its name, as well as the unknown token being reported.
    EXPECT_TRUE(log.Has("remove_col"));
    // "" is a known kind but was not parsed in, so the set does not hold it.
    EXPECT_FALSE(set.Find(""));
    EXPECT_FALSE(set.Find("nosuch"));
}

TEST_F(PowerupSetTest, ParsingAgainKeepsTheChargeOfKindsThatStay) {
    lumo::PowerupSet set;
    set.Parse("remove_row:2;remove_col:1");
    // remove_row bought at 2: level 0 takes 4000 ms. Level 1 takes 5000, so at 6000 its fill is
    // 2000 / 5000 = 0.4.
    set.RestartAll(0);
    set.Update(4000);
    set.Update(6000);
    core::ptr<lumo::Powerup> row = set.Find("remove_row");
    ASSERT_EQ(row->GetLevel(), 1u);

    testsupport::LogCapture log;
    // remove_row stays the same object with its level and fill, even though it is now bought only
    // to level 1. remove_col is dropped, and only the newcomer recolor is logged.
    set.Parse("remove_row:1;recolor:0");
    EXPECT_EQ(set.ToString(), "recolor:0;remove_row:1");
    EXPECT_EQ(set.Find("remove_row").get(), row.get());
    EXPECT_EQ(row->GetLevel(), 1u);
    EXPECT_FLOAT_EQ(row->GetFill(), 0.4f);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"recolor"});
    // The newcomer charges from the next restart only.
    set.Update(7000);
    EXPECT_EQ(set.Find("recolor")->GetFill(), 0.0f);
    set.RestartAll(7000);
    set.Update(8000);
    // recolor:0 charges level 0 for 5000 ms, so 1000 ms gives 0.2.
    EXPECT_FLOAT_EQ(set.Find("recolor")->GetFill(), 0.2f);
}

TEST_F(PowerupSetTest, SelectionNamesAnyKindAndRestartingAllClearsIt) {
    lumo::PowerupSet set;
    set.Parse("remove_row:0");
    // Select accepts any name, even a kind not owned or the empty name.
    set.Select("remove_row");
    EXPECT_EQ(set.GetSelected(), "remove_row");
    set.Select("remove_col");
    EXPECT_EQ(set.GetSelected(), "remove_col");
    set.Select("");
    EXPECT_EQ(set.GetSelected(), "");
    set.Select("remove_row");
    set.RestartAll(0);
    EXPECT_EQ(set.GetSelected(), "");
}

TEST_F(PowerupSetTest, PausingAndResumingAllStopsEveryCharge) {
    lumo::PowerupSet set;
    set.Parse("remove_row:0;remove_col:0");
    set.RestartAll(0);
    // 500 ms charged before the pause plus 250 ms after the resume gives 750 ms. The Update during
    // the pause adds nothing. Over 9000 ms and 1000 ms that makes 750/9000 and 0.75.
    set.Update(500);
    set.PauseAll(500);
    set.Update(5000);
    set.ResumeAll(5000);
    set.Update(5250);
    EXPECT_FLOAT_EQ(set.Find("remove_row")->GetFill(), 750.0f / 9000);
    EXPECT_FLOAT_EQ(set.Find("remove_col")->GetFill(), 0.75f);
    set.RestartOne("remove_col", 5250);
    // RestartOne empties only the named power-up; an unknown name changes nothing.
    set.RestartOne("nosuch", 5250);
    EXPECT_EQ(set.Find("remove_col")->GetFill(), 0.0f);
    EXPECT_FLOAT_EQ(set.Find("remove_row")->GetFill(), 750.0f / 9000);
}

// The shop, through the process-wide profiles kept in a users.dat of the test's own.
class ShopTest : public PowerupSetTest {
protected:
    void SetUp() override {
        PowerupSetTest::SetUp();
        // The file is written through a local Users first; only then is the process-wide instance
        // pointed at it.
        game::Users users(Path());
        core::ptr<game::User> ann(new game::User("ann"));
        ann->GetOptions().Set("tokens", core::Value("100"));
        ann->GetOptions().Set("powerups", core::Value("remove_col:0"));
        users.Add(ann);
        game::Users::SetPath(Path());
    }
    // The process-wide profiles go while their file is still there, so no
    // later test plays as this test's player.
    void TearDown() override { game::Users::Destroy(); }

    std::string Path() const { return dir_.File("users.dat"); }

    // The selected profile's option as stored in users.dat.
    std::string Stored(const std::string& option) const {
        // A fresh Users reads the file, so this shows what was saved, while InMemory reads the
        // process-wide profile.
        game::Users reread(Path());
        return reread.GetSelected()->GetOptions().Get(option).ToString();
    }
    std::string InMemory(const std::string& option) const {
        return game::Users::Instance()->GetSelected()->GetOptions().Get(option).ToString();
    }

    testsupport::TempDir dir_;
};

TEST_F(ShopTest, EveryPurchaseAndSaleIsStoredAndSurvivesAReload) {
    lumo::PowerupSet set;
    // A new set starts from the profile's stored powerups.
    ASSERT_EQ(set.ToString(), "remove_col:0");

    enum Action { kBuy, kSell };
    struct Step {
        Action action;
        const char* name;
        bool done;
        const char* tokens;
        const char* powerups;
    };
    // Tokens: 100 - 12 = 88, - 20 = 68, - 30 = 38. Then remove_col's level 1 costs 30, leaving 8.
    // Selling refunds the price of the level held: 30 for remove_row's level 2, then 30 and 10 for
    // remove_col's two levels, the last sale removing the kind.
    const Step steps[] = {
        {kBuy, "remove_row", true, "88", "remove_col:0;remove_row:0"},
        {kBuy, "remove_row", true, "68", "remove_col:0;remove_row:1"},
        {kBuy, "remove_row", true, "38", "remove_col:0;remove_row:2"},
        {kBuy, "remove_row", false, "38", "remove_col:0;remove_row:2"},    // last level
        {kBuy, "remove_rb", false, "38", "remove_col:0;remove_row:2"},     // too dear
        {kBuy, "remove_block", false, "38", "remove_col:0;remove_row:2"},  // no levels
        {kBuy, "nosuch", false, "38", "remove_col:0;remove_row:2"},
        {kBuy, "remove_col", true, "8", "remove_col:1;remove_row:2"},
        {kSell, "remove_row", true, "38", "remove_col:1;remove_row:1"},
        {kSell, "remove_col", true, "68", "remove_col:0;remove_row:1"},
        {kSell, "remove_col", true, "78", "remove_row:1"},
        {kSell, "remove_col", false, "78", "remove_row:1"},                 // not owned
        {kBuy, "remove_color", true, "78", "remove_color:0;remove_row:1"},  // free
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.action == kBuy ? "buy " : "sell ") + step.name);
        const bool done = step.action == kBuy ? set.Buy(step.name) : set.Sell(step.name);
        EXPECT_EQ(done, step.done);
        EXPECT_EQ(set.ToString(), step.powerups);
        EXPECT_EQ(InMemory("tokens"), step.tokens);
        EXPECT_EQ(Stored("tokens"), step.tokens);
        EXPECT_EQ(Stored("powerups"), step.powerups);
    }
    // A sale cannot be refunded twice: a reload brings back what was stored.
    set.Reload();
    EXPECT_EQ(set.ToString(), "remove_color:0;remove_row:1");
    game::Users::SetPath(Path());
    lumo::PowerupSet reloaded;
    EXPECT_EQ(reloaded.ToString(), "remove_color:0;remove_row:1");
    EXPECT_FALSE(reloaded.Sell("remove_col"));
}

TEST_F(ShopTest, ABalanceEqualToThePriceBuysAndLeavesNothing) {
    game::Users::Instance()->GetSelected()->GetOptions().Set("tokens", core::Value("50"));
    lumo::PowerupSet set;
    // A balance of 50 equals remove_rb's level 0 price, leaving 0, stored as a UINT32 though the
    // balance was set as text.
    EXPECT_TRUE(set.Buy("remove_rb"));
    EXPECT_EQ(Stored("tokens"), "0");
    EXPECT_EQ(game::Users::Instance()->GetSelected()->GetOptions().Get("tokens").type,
              core::Value::UINT32);
    // Buy takes a kind name, not a token, so "remove_color:0" names no kind.
    EXPECT_FALSE(set.Buy("remove_color:0"));
}

TEST_F(ShopTest, ABoughtKindChargesAtOnceAndAnUpgradeKeepsTheCharge) {
    lumo::PowerupSet set;
    lumotest::FillRecorder fill("remove_row_fill");
    ASSERT_TRUE(set.Buy("remove_row"));
    // The purchase publishes one fill value, 0.
    EXPECT_EQ(fill.values, std::vector<float>{0.0f});

    core::ptr<lumo::Powerup> row = set.Find("remove_row");
    row->Restart(0);
    // Level 0 bought at 0 takes 9000 ms, so the fill is full.
    row->Update(9000);
    ASSERT_EQ(row->GetFill(), 1.0f);
    ASSERT_TRUE(set.Buy("remove_row"));
    row->Update(20000);
    // The upgrade leaves the charge where it was: still level 0 and full after more time, with the
    // bought level now 1.
    EXPECT_EQ(row->GetLevel(), 0u);
    EXPECT_EQ(row->GetFill(), 1.0f);
    EXPECT_EQ(row->GetMaxLevel(), 1u);
}

TEST_F(ShopTest, SellingLeavesTheSelectionAlone) {
    lumo::PowerupSet set;
    set.Select("remove_col");
    EXPECT_TRUE(set.Sell("remove_col"));
    EXPECT_FALSE(set.Find("remove_col"));
    EXPECT_EQ(set.GetSelected(), "remove_col");
}

TEST_F(ShopTest, BuyableKindsAreThoseTheBalancePaysForInTableOrder) {
    lumo::PowerupSet set;
    set.Parse("remove_row:2;remove_col:0");
    // With 100 tokens every kind whose next level costs at most that is listed. remove_row is
    // excluded at its last level, remove_block has no levels, and rnd_bombs costs 1000.
    EXPECT_EQ(set.GetBuyable(),
              (std::vector<std::string>{"", "recolor", "remove_col", "remove_color", "remove_rb",
                                        "unbuyable_top"}));
    game::Users::Instance()->GetSelected()->GetOptions().Set("tokens", core::Value(8u));
    EXPECT_EQ(set.GetBuyable(), (std::vector<std::string>{"", "recolor", "remove_color"}));
    game::Users::Instance()->GetSelected()->GetOptions().Set("tokens", core::Value("none"));
    // A balance that is not a number buys only the free kind.
    EXPECT_EQ(set.GetBuyable(), (std::vector<std::string>{"remove_color"}));
}

// Level 1 of unbuyable_top has a price that did not fit (stored as the
// largest number): a profile can own it only through a table changed after the
// purchase or an edited users.dat, and it must not turn into a fortune.
TEST_F(ShopTest, ALevelMarkedUnbuyableSellsForNothingAndCannotBeBought) {
    core::Options& options = game::Users::Instance()->GetSelected()->GetOptions();
    options.Set("tokens", core::Value(5u));
    options.Set("powerups", core::Value("unbuyable_top:1"));
    lumo::PowerupSet set;
    testsupport::LogCapture log;

    // Selling level 1 refunds nothing and logs it; selling level 0 then refunds its price, 10, so
    // 5 becomes 15.
    EXPECT_TRUE(set.Sell("unbuyable_top"));
    EXPECT_EQ(set.ToString(), "unbuyable_top:0");
    EXPECT_EQ(Stored("tokens"), "5");
    EXPECT_TRUE(log.Has("PowerupSet: unbuyable_top level 1 cannot be bought, sold for no tokens"));
    EXPECT_TRUE(set.Sell("unbuyable_top"));
    EXPECT_EQ(Stored("tokens"), "15") << "level 0 refunds its own price";

    // Not even the largest balance buys it.
    options.Set("tokens", core::Value(4294967295u));
    // Buying level 0 for 10 leaves 4294967295 - 10 = 4294967285. The second Buy fails and the set
    // stays at unbuyable_top:0.
    EXPECT_TRUE(set.Buy("unbuyable_top"));
    EXPECT_EQ(set.GetBuyable(),
              (std::vector<std::string>{"", "recolor", "remove_col", "remove_color", "remove_rb",
                                        "remove_row", "rnd_bombs"}));
    EXPECT_FALSE(set.Buy("unbuyable_top"));
    EXPECT_EQ(set.ToString(), "unbuyable_top:0");
    EXPECT_EQ(Stored("tokens"), "4294967285");
}

TEST_F(ShopTest, WithoutASelectedPlayerTheShopIsClosedAndTheSetStays) {
    lumo::PowerupSet set;
    {
        // The local Users lives in its own block, so it is gone before the process-wide profiles
        // are read again from the same file.
        game::Users users(Path());
        users.Delete("ann");
    }
    game::Users::SetPath(Path());
    ASSERT_FALSE(game::Users::Instance()->GetSelected());

    // Without a selected profile, Reload keeps the set as it was.
    set.Reload();
    EXPECT_EQ(set.ToString(), "remove_col:0");
    EXPECT_FALSE(set.Buy("remove_row"));
    EXPECT_FALSE(set.Sell("remove_col"));
    EXPECT_TRUE(set.GetBuyable().empty());
    EXPECT_EQ(set.ToString(), "remove_col:0");
}

}  // namespace
