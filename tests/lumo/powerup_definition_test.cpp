/*
 * Tests how power-up kinds are read from XML: names and duplicates, prices and options per level,
 * filling times per bought level, numbers out of range, and loads that fail. Most tests look kinds
 * up through Kind, which reloads the shared fixture table on every call. Two tests instead build a
 * PowerupDefinition or a PowerupLevel straight from parsed text, to check single values and the
 * lines they log.
 */
#include "lumo/powerup_definition.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "lumo/powerup_table.h"
#include "powerup_fixture.h"
#include "support/loader_log.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/working_folder.h"

namespace {

// Reloads the fixture before each lookup, so only its kinds exist. Find gives an empty pointer for
// a name it does not hold, which EXPECT_FALSE checks.
core::ptr<lumo::PowerupDefinition> Kind(const std::string& name) {
    lumotest::LoadPowerupKinds();
    return lumo::PowerupTable::Instance()->Find(name);
}

TEST(PowerupDefinitionTest, ReadsNamesInByteOrderAndKeepsTheLastKindOfAName) {
    lumotest::LoadPowerupKinds();
    // The unnamed powerup gives the empty name, which sorts first. recolor is defined twice, yet
    // appears once, with the second entry's two levels. Lookups match the whole name exactly:
    // neither "remove" nor "Recolor" is found.
    const std::vector<std::string> expected = {"",           "recolor",      "remove_block",
                                               "remove_col", "remove_color", "remove_rb",
                                               "remove_row", "rnd_bombs",    "unbuyable_top"};
    EXPECT_EQ(lumo::PowerupTable::Instance()->GetNames(), expected);
    EXPECT_EQ(Kind("recolor")->GetLevelCount(), 2u);
    EXPECT_EQ(Kind("")->GetLevelPrice(0), 1u);
    EXPECT_EQ(Kind("remove_block")->GetLevelCount(), 0u);
    EXPECT_FALSE(Kind("remove"));
    EXPECT_FALSE(Kind("Recolor"));
}

TEST(PowerupDefinitionTest, ReadsPricesAndOptionsPerLevel) {
    struct Case {
        const char* kind;
        uint32_t level;
        uint32_t price;
        const char* count;  // nullptr: no such option
    };
    // remove_row's level 0 has two count options and the first, "1", is kept. Levels 3 and 99 are
    // past its three levels and read price 0 and no option. remove_color's price "abc" reads 0,
    // and remove_rb's level 0 has no count option.
    const Case cases[] = {
        {"remove_row", 0, 12, "1"},     {"remove_row", 1, 20, "2"},
        {"remove_row", 2, 30, "3"},     {"remove_row", 3, 0, nullptr},
        {"remove_row", 99, 0, nullptr}, {"remove_color", 0, 0, nullptr},
        {"remove_rb", 0, 50, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " level " + std::to_string(c.level));
        core::ptr<lumo::PowerupDefinition> kind = Kind(c.kind);
        EXPECT_EQ(kind->GetLevelPrice(c.level), c.price);
        const core::Value count = kind->GetLevelOptions(c.level, "count");
        if (c.count == nullptr) {
            EXPECT_EQ(count.type, core::Value::UNSET);
        } else {
            EXPECT_EQ(count.type, core::Value::STRING);
            EXPECT_EQ(count.ToString(), c.count);
        }
    }
    // halfwidth exists only at level 2; level 1 does not take it from a higher level.
    EXPECT_EQ(Kind("remove_row")->GetLevelOptions(2, "halfwidth").ToString(), "1");
    EXPECT_EQ(Kind("remove_row")->GetLevelOptions(1, "halfwidth").type, core::Value::UNSET);
}

// A price read as 0 would make a level free and a wrapped one would let it be
// bought cheaply: out of range, the level costs the most there is. Times out
// of range take the nearest end. Every level stays, so level numbers and owned
// power-ups keep their meaning; numbers in range read as before.
TEST(PowerupDefinitionTest, PricesAndTimesOutOfRangeAreLoggedAndNeverMadeSmall) {
    constexpr uint32_t kMost = 4294967295u;
    struct Case {
        const char* price;
        const char* time;
        uint32_t read_price;
        uint32_t read_time;
        size_t lines;
    };
    // Leading digits are kept ("12abc" gives 12) and text without digits gives 0, neither logged.
    // A negative price becomes the largest value while a negative time becomes 0. Numbers too
    // large become the largest value. Each value out of range logs one line, two per case.
    const Case cases[] = {
        {"12abc", "5000ms", 12, 5000, 0},
        {"abc", "abc", 0, 0, 0},
        {"4294967295", "4294967295", kMost, kMost, 0},
        {"-1", "-5", kMost, 0, 2},
        {"99999999999999", "99999999999999", kMost, kMost, 2},
        {"-99999999999999999999999", "99999999999999999999999", kMost, kMost, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.price) + " / " + c.time);
        TiXmlDocument document;
        // The second level, at price 7, shows that a bad first level neither stops the next from
        // being read nor changes the level count.
        document.Parse(("<powerup name='p'><level price='" + std::string(c.price) +
                        "'><filling_time><level time='" + c.time +
                        "'/></filling_time></level><level price='7'/></powerup>")
                           .c_str());
        // The capture starts after parsing, so it holds only lines logged while the definition is
        // built.
        testsupport::LogCapture log;
        const lumo::PowerupDefinition kind(*document.RootElement());
        EXPECT_EQ(kind.GetLevelCount(), 2u);
        EXPECT_EQ(kind.GetLevelPrice(0), c.read_price);
        EXPECT_EQ(kind.GetFillingTime(0, 0), c.read_time);
        EXPECT_EQ(kind.GetLevelPrice(1), 7u);
        EXPECT_EQ(log.Lines().size(), c.lines);
    }
}

TEST(PowerupDefinitionTest, FillingTimesFollowTheBoughtLevel) {
    struct Case {
        const char* kind;
        uint32_t level;
        uint32_t max_level;
        uint32_t time;
    };
    // Every case reads entry max_level minus level of the charging level's own list, or its last
    // entry when past the end. For example, 0/1 reads the second entry of level 0, 6000. A missing
    // level, or a level without a list, gives 1000.
    const Case cases[] = {
        {"remove_row", 0, 0, 9000},
        {"remove_row", 0, 1, 6000},
        {"remove_row", 0, 2, 4000},
        {"remove_row", 0, 9, 4000},
        {"remove_row", 1, 1, 7000},
        {"remove_row", 1, 2, 5000},
        {"remove_row", 2, 2, 3000},
        {"remove_row", 3, 3, 1000},
        // A bought level below the level reads the level's last time.
        {"remove_row", 1, 0, 5000},
        {"recolor", 1, 1, 1000},
        {"remove_block", 0, 0, 1000},
        // A time without its attribute is skipped.
        {"remove_rb", 0, 0, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.level) + "/" +
                     std::to_string(c.max_level));
        EXPECT_EQ(Kind(c.kind)->GetFillingTime(c.level, c.max_level), c.time);
    }
}

TEST(PowerupDefinitionTest, ALevelReadsItsFirstFillingTimeList) {
    TiXmlDocument document;
    // Only the first filling_time list counts, and elements other than level are skipped inside
    // it, so the list is 5000, 3000.
    document.Parse(R"(<level><filling_time><level time="5000"/><note time="1"/><level time="3000"/>
                      </filling_time><filling_time><level time="1"/></filling_time></level>)");
    const lumo::PowerupLevel level(*document.RootElement());
    EXPECT_EQ(level.GetFillingTime(0), 5000u);
    EXPECT_EQ(level.GetFillingTime(1), 3000u);
    EXPECT_EQ(level.GetFillingTime(2), 3000u);
    // An index past the end reads the last time, even at the largest index.
    EXPECT_EQ(level.GetFillingTime(4294967295u), 3000u);
    // A default level has the fallback time 1000 and price 0.
    EXPECT_EQ(lumo::PowerupLevel().GetFillingTime(0), 1000u);
    EXPECT_EQ(lumo::PowerupLevel().GetPrice(), 0u);
}

TEST(PowerupDefinitionTest, ADamagedOrMissingFileLeavesTheTableAsItWas) {
    lumotest::LoadPowerupKinds();
    lumo::PowerupTable* table = lumo::PowerupTable::Instance();
    const std::vector<std::string> before = table->GetNames();
    testsupport::TempDir dir;
    // The powerup element is never closed, so the document does not parse.
    dir.Write("broken_powerups.xml", "<powerups><powerup name=\"late\"></powerups>");
    dir.Write("other_root.xml", "<shop><powerup name=\"late\"/></shop>");
    // dir is declared before folder, so folder is destroyed first and the working folder is
    // restored before the temp dir goes.
    testsupport::WorkingFolder folder(dir.Path());

    testsupport::LogCapture log;
    table->Load("broken_powerups.xml");
    table->Load("other_root.xml");
    table->Load("absent_powerups.xml");
    EXPECT_EQ(table->GetNames(), before);
    // Progress lines are dropped so that only the three failures are counted.
    const std::vector<std::string> reported = testsupport::WithoutLoaderProgress(log.Lines());
    ASSERT_EQ(reported.size(), 3u);
    // rfind from position 0 tests the prefix only, since the rest of the line holds the parser's
    // message.
    EXPECT_EQ(reported[0].rfind("Error loading powerup table: broken_powerups.xml : ", 0), 0u);
    EXPECT_EQ(reported[1], "PowerupTable: other_root.xml holds no powerups");
    EXPECT_EQ(reported[2], "PowerupTable: absent_powerups.xml not found, no power-ups");
}

}  // namespace
