/*
 * Checks the script global change_levelset. A string path loads that file as the level set in
 * force and the call gives nil. A non-string argument raises TypeError.
 */
#include <gtest/gtest.h>

#include "app_script_test.h"
#include "lumo/level_set.h"
#include "support/temp_dir.h"
#include "support/working_folder.h"

namespace {

using LevelsetGlobalsTest = apptest::AppScriptTest;

TEST_F(LevelsetGlobalsTest, ChangeLevelsetReplacesTheSetInForce) {
    testsupport::TempDir dir;
    dir.Write("data/garden.xml", R"(<levelset name="garden"><level name="one"/></levelset>)");
    testsupport::WorkingFolder folder(dir.Path());

    EXPECT_EQ(Inspect("change_levelset('data/garden.xml')"), "nil");
    EXPECT_EQ(lumo::LevelSet::Instance()->GetName(), "garden");
    ASSERT_TRUE(lumo::LevelSet::Instance()->GetLevel(0));
    EXPECT_EQ(lumo::LevelSet::Instance()->GetLevel(0)->name, "one");

    // The garden set is still in force afterwards, so a refused argument loads nothing and drops
    // nothing.
    EXPECT_EQ(Raised("change_levelset(7)"), "TypeError");
    EXPECT_EQ(lumo::LevelSet::Instance()->GetName(), "garden");
}

}  // namespace
