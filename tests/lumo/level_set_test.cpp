/*
 * Tests loading level sets from XML: level order and numbering, how uids are handed out and
 * counted, episodes, options and bonuses, failed loads, and numbers out of range. Each test writes
 * its files into a temporary folder that is made the working folder, then loads them through one
 * LevelSet. kSpring is the shared sample. It has four levels at mixed depths, duplicate options,
 * bonuses and episode ids, and elements that the loader skips.
 */
#include "lumo/level_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "support/loader_log.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/working_folder.h"

namespace {

// Level set files are read through the document cache, which keeps every
// name it was asked for; each file therefore gets a name of its own.
class LevelSetTest : public ::testing::Test {
protected:
    std::string Write(const std::string& text) {
        // The counter is static, so names stay unique across every test in the run, not only
        // within one fixture object.
        static int counter = 0;
        const std::string name = "levels" + std::to_string(++counter) + ".xml";
        dir_.Write(name, text);
        return name;
    }

    testsupport::TempDir dir_;
    // It is declared after dir_, and members are initialised in declaration order, so the
    // temporary folder exists before it becomes the working folder.
    testsupport::WorkingFolder folder_{dir_.Path()};
    lumo::LevelSet set_;
};

const char kSpring[] = R"(<?xml version="1.0"?>
<levelset name="spring" last_uid="7">
<level id="5" name="A" revision="3">
<options>
<option name="colors" value="4"/>
<option name="colors" value="6"/>
<option name="time_limit" value="90"/>
<option name="map"/>
</options>
<bonuses>
<bonus name="replater" prob="1" delay="2"/>
<bonus prob="3"/>
<bonus name="replater" prob="5" delay="6"/>
<note name="skipped"/>
</bonuses>
<bonuses><bonus name="second_block"/></bonuses>
<map_tc x0="0" y0="0.5" x1="1" y1="0" x2="1" y2="1" x3="0" y3="0.75"/>
<level name="nested"/>
</level>
<episode id="3" name="E">
<level id="9" name="B" uid="0"/>
<episode name="inner">
<level id="2" name="C" uid="40"/>
</episode>
</episode>
<puzzle name="skipped"><level name="inside_other"/></puzzle>
<episode id="3" name="E2">
<level name="D" revision="x"/>
</episode>
</levelset>
)";

TEST_F(LevelSetTest, ReadsLevelsInDocumentOrderWithPositionsAndNewUids) {
    set_.Load(Write(kSpring));

    struct Expected {
        const char* name;
        uint32_t uid;
        uint32_t revision;
    };
    // Uids count on from last_uid 7: A has none and gets 8, B's uid 0 counts as none and gets 9, C
    // keeps 40, and D gets 10. Ids are positions 0 to 3, not the file's ids, and D's revision "x"
    // reads as 0.
    const Expected expected[] = {{"A", 8, 3}, {"B", 9, 0}, {"C", 40, 0}, {"D", 10, 0}};
    ASSERT_EQ(set_.GetLevelCount(), 4u);
    for (uint32_t i = 0; i < 4; ++i) {
        core::ptr<lumo::Level> level = set_.GetLevel(i);
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(level->name, expected[i].name);
        EXPECT_EQ(level->id, static_cast<int32_t>(i));
        EXPECT_EQ(level->uid, expected[i].uid);
        EXPECT_EQ(level->revision, expected[i].revision);
    }
    EXPECT_EQ(set_.GetName(), "spring");
    // The counter ends at the last uid handed out, 10; C's own uid of 40 does not raise it.
    EXPECT_EQ(set_.GetLastUid(), 10);
}

TEST_F(LevelSetTest, KeepsTheFirstEpisodeOfAnIdWithoutHandingOutUids) {
    set_.Load(Write(kSpring));

    // The second episode with id 3 is dropped, and 'inner', having no id, is keyed by -1.
    ASSERT_EQ(set_.GetEpisodes().size(), 2u);
    const lumo::Episode& outer = *set_.GetEpisodes().at(3);
    EXPECT_EQ(outer.name, "E");
    EXPECT_EQ(outer.uid, 0u);
    const lumo::Episode& inner = *set_.GetEpisodes().at(-1);
    EXPECT_EQ(inner.name, "inner");
    EXPECT_EQ(inner.id, -1);
}

TEST_F(LevelSetTest, KeepsTheFirstOptionAndTheLastBonusOfAName) {
    set_.Load(Write(kSpring));
    const lumo::Level& level = *set_.GetLevel(0);

    // The first of the two colors options, 4, wins and is stored as a string; an option without a
    // value stays unset.
    EXPECT_EQ(level.options.Get("colors").ToString(), "4");
    EXPECT_EQ(level.options.Get("colors").type, core::Value::STRING);
    EXPECT_EQ(level.options.Get("time_limit").ToString(), "90");
    EXPECT_EQ(level.options.Get("map").type, core::Value::UNSET);

    struct Expected {
        const char* asked;
        const char* name;
        int32_t prob;
        int32_t delay;
    };
    // The later replater (5, 6) replaces the earlier one, and the nameless bonus is kept as
    // 'unknown' with prob 3. A name that was never loaded, such as remove_row, or second_block
    // from the second bonuses element, gives an 'unknown' bonus with zeros.
    const Expected bonuses[] = {
        {"replater", "replater", 5, 6},
        {"unknown", "unknown", 3, 0},
        {"remove_row", "unknown", 0, 0},
        {"second_block", "unknown", 0, 0},
    };
    for (const Expected& bonus : bonuses) {
        SCOPED_TRACE(bonus.asked);
        const lumo::LevelBonus got = level.GetBonus(bonus.asked);
        EXPECT_EQ(got.GetName(), bonus.name);
        EXPECT_EQ(got.GetProb(), bonus.prob);
        EXPECT_EQ(got.GetDelay(), bonus.delay);
    }
    EXPECT_EQ(level.bonuses.size(), 2u);
    // 0.5 and 0.75 are exact in binary floating point, so exact equality holds.
    EXPECT_EQ(level.map_tc.y0, 0.5f);
    EXPECT_EQ(level.map_tc.y3, 0.75f);
}

TEST_F(LevelSetTest, PositionsPastTheEndGiveEmptyHandles) {
    // GetNextLevel(last) would wrap to position 0 if it simply added one; it must give an empty
    // handle instead.
    const uint32_t last = std::numeric_limits<uint32_t>::max();
    EXPECT_FALSE(set_.GetLevel(0));
    EXPECT_FALSE(set_.GetNextLevel(0));
    EXPECT_FALSE(set_.GetNextLevel(last));

    set_.Load(Write(kSpring));
    // GetNextLevel(i) gives the level at position i+1: 0 gives B, 2 gives D, and 3 gives nothing
    // because D is last.
    EXPECT_EQ(set_.GetNextLevel(0)->name, "B");
    EXPECT_EQ(set_.GetNextLevel(2)->name, "D");
    EXPECT_FALSE(set_.GetNextLevel(3));
    EXPECT_FALSE(set_.GetLevel(4));
    EXPECT_FALSE(set_.GetLevel(last));
    EXPECT_FALSE(set_.GetNextLevel(last));
}

TEST_F(LevelSetTest, UidsStartAfterOneAndContinueAcrossSets) {
    // Without last_uid the counter starts at 1, so the first level gets 2; the second keeps its
    // own uid 5, which does not move the counter.
    set_.Load(Write(R"(<levelset name="first"><level/><level uid="5"/></levelset>)"));
    EXPECT_EQ(set_.GetLevel(0)->uid, 2u);
    EXPECT_EQ(set_.GetLastUid(), 2);

    core::ptr<lumo::Level> kept = set_.GetLevel(0);
    // The second set has no name, so 'first' stays, and its level continues the counter at 3.
    set_.Load(Write(R"(<levelset><level name="other"/></levelset>)"));
    EXPECT_EQ(set_.GetName(), "first");
    EXPECT_EQ(set_.GetLevel(0)->uid, 3u);
    EXPECT_EQ(set_.GetLevelCount(), 1u);
    // A level taken before the reload lives on unchanged.
    EXPECT_EQ(kept->uid, 2u);
    EXPECT_EQ(kept->id, 0);
}

// A set that cannot be read changes nothing: the one in force stays with
// its name and uid counter. Only the damaged file says more than the load line.
TEST_F(LevelSetTest, AMissingOrDamagedSetLeavesTheSetInForce) {
    struct Case {
        const char* what;
        const char* text;         // nullptr: no file at all
        const char* also_logged;  // beside "LevelSet::Load <name>"
    };
    const Case cases[] = {
        {"missing", nullptr, nullptr},
        {"damaged", "<levelset><level></levelset>", "Error loading levelset: "},
        {"no set", "<levels><level/></levels>", nullptr},
    };
    // A good set is loaded first, so each failed load can be checked against its levels, episodes,
    // name and counter.
    set_.Load(Write(kSpring));
    ASSERT_EQ(set_.GetLevelCount(), 4u);
    const core::ptr<lumo::Level> first = set_.GetLevel(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The missing case asks for a file that was never written.
        const std::string name = c.text != nullptr ? Write(c.text) : std::string("absent.xml");

        testsupport::LogCapture log;
        set_.Load(name);
        // Loader progress lines are filtered out, so only the load line and any error line are
        // counted.
        const std::vector<std::string> lines = testsupport::WithoutLoaderProgress(log.Lines());
        ASSERT_EQ(lines.size(), c.also_logged != nullptr ? 2u : 1u);
        EXPECT_EQ(lines[0], "LevelSet::Load " + name);
        if (c.also_logged != nullptr) {
            // The error line must start with the prefix, then the file name, then " : ".
            EXPECT_EQ(lines[1].rfind(c.also_logged + name + " : ", 0), 0u) << lines[1];
        }
        EXPECT_EQ(set_.GetLevelCount(), 4u);
        EXPECT_EQ(set_.GetLevel(0).get(), first.get());
        EXPECT_EQ(set_.GetEpisodes().size(), 2u);
        EXPECT_EQ(set_.GetName(), "spring");
        EXPECT_EQ(set_.GetLastUid(), 10);
    }
    // The next good load continues from 10, showing that the failed loads left the uid counter
    // alone.
    set_.Load(Write("<levelset><level/></levelset>"));
    EXPECT_EQ(set_.GetLevel(0)->uid, 11u);
}

TEST_F(LevelSetTest, NumbersThatDoNotFitTheirFieldAreLoggedAndIgnored) {
    testsupport::LogCapture log;
    set_.Load(Write(R"(<levelset last_uid="3000000000">
<episode id="-3" name="negative"/>
<level uid="99999999999" revision="-1">
<bonuses><bonus name="badball" prob="2147483648" delay="-2"/>
<bonus name="replater" prob="-2147483648" delay="-2147483649"/></bonuses>
<map_tc x0="1" y0="1" x1="1" y1="1" x2="1" y2="1" x3="1"/>
</level>
<level><map_tc x0="nan" y0="1" x1="1" y1="1" x2="1" y2="1" x3="1" y3="1"/></level>
</levelset>)"));

    // Each number outside its field is logged with its attribute and value.
    EXPECT_TRUE(log.HasLineWith("last_uid=\"3000000000\" out of range"));
    EXPECT_TRUE(log.HasLineWith("id=\"-3\" out of range"));
    EXPECT_TRUE(log.HasLineWith("prob=\"2147483648\" out of range"));
    EXPECT_TRUE(log.HasLineWith("delay=\"-2147483649\" out of range"));
    EXPECT_FALSE(log.HasLineWith("delay=\"-2\"")) << "a bonus's numbers are signed";
    EXPECT_TRUE(log.HasLineWith("uid=\"99999999999\" out of range"));
    EXPECT_TRUE(log.HasLineWith("revision=\"-1\" out of range"));
    EXPECT_TRUE(log.HasLineWith("lacks y3"));
    EXPECT_TRUE(log.HasLineWith("x0=\"nan\""));

    // The episode whose id -3 was refused is kept under -1, like an episode without an id.
    EXPECT_EQ(set_.GetEpisodes().count(-1), 1u);
    const lumo::Level& first = *set_.GetLevel(0);
    // A uid out of range counts as none.
    EXPECT_EQ(first.uid, 2u);
    EXPECT_EQ(first.revision, 0u);
    // 2147483648 is one past the int32 maximum and gives 0, while -2147483648 is exactly the int32
    // minimum and is kept.
    EXPECT_EQ(first.GetBonus("badball").GetProb(), 0);
    EXPECT_EQ(first.GetBonus("badball").GetDelay(), -2);
    EXPECT_EQ(first.GetBonus("replater").GetProb(), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(first.GetBonus("replater").GetDelay(), 0);
    // A map_tc that lacks y3 or holds nan is not used at all, so the first level's x0 and the
    // second's y3 stay 0 instead of 1.
    EXPECT_EQ(first.map_tc.x0, 0.0f);
    EXPECT_EQ(set_.GetLevel(1)->map_tc.y3, 0.0f);
}

TEST_F(LevelSetTest, TheUidCounterStopsAtItsLargestValue) {
    testsupport::LogCapture log;
    // From 2147483646 the first level gets 2147483647, the largest int32. The second level finds
    // no uid left and gets 0, and the counter stays at its largest value.
    set_.Load(Write(R"(<levelset last_uid="2147483646"><level/><level/></levelset>)"));

    EXPECT_EQ(set_.GetLevel(0)->uid, 2147483647u);
    EXPECT_EQ(set_.GetLevel(1)->uid, 0u);
    EXPECT_EQ(set_.GetLastUid(), 2147483647);
    EXPECT_TRUE(log.HasLineWith("no uid left"));
}

}  // namespace
