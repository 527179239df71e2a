/*
 * Tests os::SingleInstance, keyed by a folder path given with a trailing slash. The first copy in
 * a folder holds its lock until destroyed. A later copy sees it is not first and asks the first,
 * through AskFirstToRaise, to come forward. TakeRaiseRequest reports each request once.
 */
#include "os/single_instance.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace {

using os::SingleInstance;

TEST(SingleInstanceTest, SecondCopyFindsTheFirstAndAsksItToRaise) {
    testsupport::TempDir folder;
    // The trailing slash is added here, so the path is passed already ending in one.
    SingleInstance first(folder.Path() + "/");
    ASSERT_TRUE(first.IsFirst());
    EXPECT_FALSE(first.TakeRaiseRequest());

    SingleInstance second(folder.Path() + "/");
    EXPECT_FALSE(second.IsFirst());
    EXPECT_TRUE(second.AskFirstToRaise());
    EXPECT_TRUE(first.TakeRaiseRequest());
    EXPECT_FALSE(first.TakeRaiseRequest());  // one request, one raise
}

TEST(SingleInstanceTest, LockGoesWithTheFirstCopy) {
    testsupport::TempDir folder;
    {
        SingleInstance first(folder.Path() + "/");
        ASSERT_TRUE(first.IsFirst());
    }
    SingleInstance next(folder.Path() + "/");
    EXPECT_TRUE(next.IsFirst());
}

TEST(SingleInstanceTest, CopiesWithDifferentFoldersDoNotMeet) {
    testsupport::TempDir one;
    testsupport::TempDir other;
    SingleInstance first(one.Path() + "/");
    SingleInstance elsewhere(other.Path() + "/");
    EXPECT_TRUE(elsewhere.IsFirst());

    SingleInstance late(other.Path() + "/");
    ASSERT_FALSE(late.IsFirst());
    EXPECT_TRUE(late.AskFirstToRaise());
    // A request reaches only the first copy in the same folder.
    EXPECT_FALSE(first.TakeRaiseRequest());
    EXPECT_TRUE(elsewhere.TakeRaiseRequest());
}

TEST(SingleInstanceTest, UnwritableFolderLetsTheGameRun) {
    // A folder that cannot be used still yields IsFirst, so the game starts, and no raise request
    // can ever arrive.
    SingleInstance instance("/nonexistent-folder/for/quillmere/");
    EXPECT_TRUE(instance.IsFirst());
    EXPECT_FALSE(instance.TakeRaiseRequest());
}

}  // namespace
