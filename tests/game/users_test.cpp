/*
 * Checks game::Users, the profile list kept in users.dat: adding, selecting and deleting users,
 * saving options as text, and keeping several lists on one file in step. A generation counter
 * written at the head of the file does that work. A change first takes in a newer file, then saves
 * with a later generation and notifies listeners. Sync brings memory and file into step. Damaged
 * files are copied to a .damaged file, and saves are cut short with a disk budget to show the old
 * file survives. Log lines tracing loads and saves are checked word for word.
 */
#include "game/users.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <string>
#include <vector>

#include "core/observer.h"
#include "support/disk_budget.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "users_dat_bytes.h"

namespace {

using users_dat::Bare;
using users_dat::Int;
using users_dat::Str;

class CountingObserver : public core::Observer {
public:
    // Counts notifications so tests can tell how many saves and loads reached listeners.
    void OnValueChanged() override { ++calls; }
    int calls = 0;
};

core::ptr<game::User> MakeUser(const std::string& name) {
    return core::ptr<game::User>(new game::User(name));
}

std::string SelectedName(const game::Users& users) {
    return users.GetSelected() ? users.GetSelected()->GetName() : "(none)";
}

size_t CountLines(const testsupport::LogCapture& log, const std::string& start) {
    // rfind from position 0 matches only lines that begin with start.
    return std::count_if(log.Lines().begin(), log.Lines().end(),
                         [&start](const std::string& line) { return line.rfind(start, 0) == 0; });
}

class UsersTest : public ::testing::Test {
protected:
    std::string Path() const { return dir_.File("users.dat"); }
    std::string OnDisk() const { return dir_.Read("users.dat"); }

    testsupport::TempDir dir_;
};

TEST_F(UsersTest, TheFirstUserIsWrittenTwiceAndSelected) {
    game::Users users(Path());
    EXPECT_TRUE(users.GetNames().empty());
    EXPECT_FALSE(users.GetSelected());

    testsupport::LogCapture log;
    users.Add(MakeUser("ann"));
    // Two saves of one user are expected for the first Add, which leaves generation 2 on disk as
    // the next check shows.
    EXPECT_EQ(CountLines(log, "Users::Save 1 users to save"), 2u);
    // Generation 2, one user ann with no options, then ann as the selected name.
    EXPECT_EQ(OnDisk(), Int(2) + Int(1) + Bare("ann") + Str("ann"));
    EXPECT_EQ(SelectedName(users), "ann");
}

TEST_F(UsersTest, AddingAPresentNameChangesNothing) {
    game::Users users(Path());
    users.Add(MakeUser("ann"));
    CountingObserver listener;
    users.GetListeners().Add(&listener);
    const std::string before = OnDisk();

    testsupport::LogCapture log;
    // The same name again: the bytes on disk, the save log and the listener are all expected to
    // stay untouched.
    users.Add(MakeUser("ann"));
    EXPECT_EQ(OnDisk(), before);
    EXPECT_EQ(CountLines(log, "Users::Save"), 0u);
    EXPECT_EQ(listener.calls, 0);
    users.GetListeners().Remove(&listener);
}

TEST_F(UsersTest, SelectingKeepsOrMovesTheSelection) {
    game::Users users(Path());
    users.Add(MakeUser("ann"));
    users.Add(MakeUser("bob"));
    ASSERT_EQ(SelectedName(users), "bob");
    // Kept to see which Select calls write the file.
    const uint32_t generation = users.GetGenerationOnDisk();

    users.Select("bob");
    EXPECT_EQ(users.GetGenerationOnDisk(), generation) << "the selected user again does nothing";

    // An unknown name leaves bob selected yet still writes the file, raising the generation by
    // one.
    users.Select("nobody");
    EXPECT_EQ(SelectedName(users), "bob");
    EXPECT_EQ(users.GetGenerationOnDisk(), generation + 1) << "an unknown name is still written";

    users.Select("ann");
    EXPECT_EQ(SelectedName(users), "ann");
    // A new list on the same file reads ann as selected, so the selection was saved.
    EXPECT_EQ(game::Users(Path()).GetSelected()->GetName(), "ann");
}

TEST_F(UsersTest, DeletingLeavesAValidSelection) {
    game::Users users(Path());
    for (const char* name : {"ann", "bob", "cid"}) {
        users.Add(MakeUser(name));
    }
    users.Select("bob");

    // Deleting the selected user moves the selection to the first user left, ann.
    users.Delete("bob");
    EXPECT_EQ(users.GetNames(), (std::list<std::string>{"ann", "cid"}));
    EXPECT_EQ(SelectedName(users), "ann");

    users.Delete("cid");
    EXPECT_EQ(SelectedName(users), "ann") << "deleting another user keeps the selection";

    users.Delete("ann");
    EXPECT_FALSE(users.GetSelected());
    // 8 bytes: four for the generation and four for a count of 0, with no selected name after an
    // empty list.
    EXPECT_EQ(OnDisk().size(), 8u) << "just the generation and a count of 0";
    EXPECT_EQ(OnDisk().substr(4), Int(0));

    game::Users reread(Path());
    EXPECT_TRUE(reread.GetNames().empty());
    EXPECT_FALSE(reread.GetSelected());
}

// The stored selected name picks the player; one that names no player leaves
// the selection as it was: nobody at start-up, while a reload that takes
// away the selected profile falls back to the first player, so changes
// never go to a profile the list no longer holds.
TEST_F(UsersTest, TheStoredSelectionIsKeptOnlyWhenItNamesAPlayer) {
    struct Case {
        const char* what;
        std::string stored_selection;
        std::string at_start;
        std::string after_reload;
    };
    // Names match case-sensitively. A stored name that matches no player selects nobody at
    // start-up, while a running list whose selected ann disappears falls back to the first player,
    // bob.
    const Case cases[] = {
        {"names a player", Str("cid"), "cid", "cid"},
        {"names no player", Str("zed"), "(none)", "bob"},
        {"letter case differs", Str("CID"), "(none)", "bob"},
        {"empty name", Str(""), "(none)", "bob"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = Int(4) + Int(2) + Bare("bob") + Bare("cid") + c.stored_selection;
        dir_.Write("users.dat", file);
        // Instance() read after SetPath gives the start-up case. Destroy lets the next case start
        // the singleton afresh.
        game::Users::SetPath(Path());
        EXPECT_EQ(SelectedName(*game::Users::Instance()), c.at_start);
        EXPECT_EQ(game::Users::Instance()->GetNames(), (std::list<std::string>{"bob", "cid"}));
        game::Users::Destroy();

        // A running list with ann selected has its file replaced underneath, and Sync then loads
        // the replacement.
        dir_.Write("users.dat", Int(2) + Int(1) + Bare("ann") + Str("ann"));
        game::Users running(Path());
        ASSERT_EQ(SelectedName(running), "ann");
        dir_.Write("users.dat", file);
        running.Sync();
        EXPECT_EQ(SelectedName(running), c.after_reload);
    }
}

TEST_F(UsersTest, OptionsAreSavedAsTextInNameOrder) {
    {
        game::Users users(Path());
        users.Add(MakeUser("ann"));
        users.GetSelected()->GetOptions().Set("b", core::Value(2.5f));
        users.GetSelected()->GetOptions().Set("a", core::Value(true));
        // Option changes reach the file only through MarkChanged.
        users.MarkChanged();
    }
    // a comes before b although set in the other order, and true and 2.5f are stored as text.
    EXPECT_EQ(OnDisk().substr(4), Int(1) + Str("ann") + Int(2) + Str("a") + Str("true") + Str("b") +
                                      Str("2.5") + Str("ann"));
    game::Users reread(Path());
    core::Value a = reread.GetSelected()->GetOptions().Get("a");
    EXPECT_EQ(a.type, core::Value::STRING);
    EXPECT_EQ(a.ToString(), "true");
}

TEST_F(UsersTest, GetNamesLogsTheCountEvenWhenEmpty) {
    game::Users users(Path());
    testsupport::LogCapture log;
    users.GetNames();
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Users::GetNames 0 names"});
}

TEST_F(UsersTest, LogLinesPrintTheGenerationAsASignedNumber) {
    // 0xFFFFFFFE is printed signed, as -2, in both log lines.
    dir_.Write("users.dat", Int(0xFFFFFFFE) + Int(1) + Bare("ann") + Str("ann"));
    testsupport::LogCapture log;
    game::Users users(Path());
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"Users::GetGenerationOnDisk generation -2 " + Path(),
                                        "Users::Load 1 users to load, generation -2"}));
}

TEST_F(UsersTest, ListenersHearOfSavesAndLoads) {
    game::Users users(Path());
    CountingObserver listener;
    users.GetListeners().Add(&listener);
    users.Add(MakeUser("ann"));
    // The first Add saves twice, one call per save.
    EXPECT_EQ(listener.calls, 2) << "one per save";

    game::Users other(Path());
    other.Add(MakeUser("bob"));
    // other wrote a newer file, so this Sync loads it and notifies once. The second Sync finds
    // nothing new.
    users.Sync();
    EXPECT_EQ(listener.calls, 3) << "the load of the newer file";
    users.Sync();
    EXPECT_EQ(listener.calls, 3) << "nothing when memory and file agree";
    users.GetListeners().Remove(&listener);
}

TEST_F(UsersTest, TwoListsOnOneFileSeeEachOthersChanges) {
    game::Users first(Path());
    game::Users second(Path());
    first.Add(MakeUser("ann"));
    second.Sync();
    EXPECT_EQ(second.GetNames(), (std::list<std::string>{"ann"}));

    // Each change takes in the other's newer file first, so neither is lost.
    second.Add(MakeUser("bob"));
    // first has not seen bob. Its Add takes in second's newer file before saving, so bob survives,
    // and cid, added last, is selected.
    first.Add(MakeUser("cid"));
    second.Sync();
    EXPECT_EQ(second.GetNames(), (std::list<std::string>{"ann", "bob", "cid"}));
    EXPECT_EQ(SelectedName(second), "cid");
}

TEST_F(UsersTest, AnOptionChangeIsSavedWhateverGenerationTheFileHolds) {
    game::Users first(Path());
    first.Add(MakeUser("ann"));
    game::Users second(Path());
    // The file now holds exactly the generation that first's next change would take.
    second.Select("nobody");
    const uint32_t on_disk_before = first.GetGenerationOnDisk();

    first.GetSelected()->GetOptions().Set("tokens", core::Value("40"));
    EXPECT_TRUE(first.MarkChanged());
    // The save must land above the generation now on disk, not merely at first's own next number.
    EXPECT_GT(first.GetGenerationOnDisk(), on_disk_before);
    game::Users reread(Path());
    EXPECT_EQ(reread.GetSelected()->GetOptions().Get("tokens").ToString(), "40");
}

// The counter wraps past 0xFFFFFFFF; a wrapped file must still count as the
// newer one, for the list that wrote it and for every other list.
TEST_F(UsersTest, ChangesAreSavedAsTheGenerationWrapsAndReadBackByEveryList) {
    // Starting just below the wrap: the expected generations 1, 3 and 5 come after the counter
    // passes 0xFFFFFFFF, and MarkChanged then adds one, to 6.
    dir_.Write("users.dat", Int(0xFFFFFFFE) + Int(1) + Bare("ann") + Str("ann"));
    game::Users users(Path());
    game::Users other(Path());
    std::vector<uint32_t> generations;
    const std::vector<std::string> added = {"bob", "cid", "dan"};
    for (const std::string& name : added) {
        users.Add(MakeUser(name));
        generations.push_back(users.GetGenerationOnDisk());
    }
    users.GetSelected()->GetOptions().Set("level", core::Value("7"));
    EXPECT_TRUE(users.MarkChanged());
    EXPECT_EQ(generations, (std::vector<uint32_t>{1, 3, 5}));
    EXPECT_EQ(users.GetGenerationOnDisk(), 6u);

    // other still holds 0xFFFFFFFE, so Sync must treat the wrapped 6 as newer.
    other.Sync();
    game::Users reread(Path());
    for (const game::Users* list : {&other, &reread}) {
        EXPECT_EQ(list->GetNames(), (std::list<std::string>{"ann", "bob", "cid", "dan"}));
        EXPECT_EQ(list->GetSelected()->GetOptions().Get("level").ToString(), "7");
    }
    // And the other way: a change of the list that was behind is saved too.
    other.Delete("ann");
    EXPECT_EQ(game::Users(Path()).GetNames(), (std::list<std::string>{"bob", "cid", "dan"}));
}

TEST_F(UsersTest, AFailedSaveIsReportedAndRetriedByTheNextChange) {
    testsupport::LogCapture log;
    // The folder "missing" does not exist, so AtomicFile cannot create its temporary file and
    // every save fails.
    game::Users users(dir_.File("missing/users.dat"));
    users.Add(MakeUser("ann"));
    EXPECT_FALSE(users.MarkChanged());
    EXPECT_GT(CountLines(log, "AtomicFile: cannot create a temporary file for"), 0u);
    // Sync returns false while memory stays ahead of a file it cannot write.
    EXPECT_FALSE(users.Sync()) << "memory is still ahead of the file, so Sync tries again";
}

TEST_F(UsersTest, AKillDuringASaveLeavesTheOldOrTheNewList) {
    game::Users writer(Path());
    writer.Add(MakeUser("ann"));
    const std::string old_content = OnDisk();
    writer.GetSelected()->GetOptions().Set("level", core::Value(3));
    writer.MarkChanged();
    const std::string new_content = OnDisk();

    // For every budget below the new file's size, the save must fail and the old bytes must stay
    // on disk.
    for (size_t budget = 0; budget < new_content.size(); ++budget) {
        SCOPED_TRACE(budget);
        dir_.Write("users.dat", old_content);
        game::Users users(Path());
        users.GetSelected()->GetOptions().Set("level", core::Value(3));
        testsupport::LogCapture log;
        {
            testsupport::DiskBudget disk(budget);
            EXPECT_FALSE(users.MarkChanged());
        }
        EXPECT_EQ(OnDisk(), old_content);
        game::Users reread(Path());
        EXPECT_EQ(reread.GetNames(), (std::list<std::string>{"ann"}));
        // An option never saved reads as empty text.
        EXPECT_EQ(reread.GetSelected()->GetOptions().Get("level").ToString(), "");
    }
}

// What could be read is used, but no one is selected unless the file still
// names its selected player; the load line gives the count the file claims.
TEST_F(UsersTest, ADamagedFileIsKeptAsideAndWhatCouldBeReadIsUsed) {
    struct Case {
        const char* what;
        std::string bytes;
        std::list<std::string> names;
        std::string selected;
        const char* load_line;
    };
    // The load line reports the count the file claims, even 1000000 or -1. In every case the
    // selected name is missing or cut, so nobody is selected.
    const Case cases[] = {
        {"user count beyond the records",
         Int(5) + Int(1000000) + Bare("ann") + Bare("bob"),
         {"ann", "bob"},
         "(none)",
         "Users::Load 1000000 users to load, generation 5"},
        {"name length past the end",
         Int(5) + Int(2) + Bare("ann") + Int(1 << 30) + "bob",
         {"ann"},
         "(none)",
         "Users::Load 2 users to load, generation 5"},
        {"option count past the end",
         Int(5) + Int(1) + Str("ann") + Int(1 << 28),
         {},
         "(none)",
         "Users::Load 1 users to load, generation 5"},
        {"garbage after the header",
         Int(5) + Int(3) + "\xff\xff\xff\xff\x01\x02",
         {},
         "(none)",
         "Users::Load 3 users to load, generation 5"},
        {"count read as negative",
         Int(5) + Int(-1) + Bare("ann") + Str("ann"),
         {"ann"},
         "(none)",
         "Users::Load -1 users to load, generation 5"},
        {"cut before the selected name",
         Int(5) + Int(2) + Bare("ann") + Bare("bob"),
         {"ann", "bob"},
         "(none)",
         "Users::Load 2 users to load, generation 5"},
        {"cut inside the selected name",
         Int(5) + Int(2) + Bare("ann") + Bare("bob") + Int(3) + "bo",
         {"ann", "bob"},
         "(none)",
         "Users::Load 2 users to load, generation 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dir_.Write("users.dat", c.bytes);
        testsupport::LogCapture log;
        game::Users users(Path());
        EXPECT_TRUE(log.Has(c.load_line));
        EXPECT_EQ(users.GetNames(), c.names);
        EXPECT_EQ(SelectedName(users), c.selected);
        EXPECT_EQ(CountLines(log, "Users::Load " + Path() + " is damaged"), 1u);
        EXPECT_EQ(CountLines(log, "Users::Load copied the damaged file to " + Path() + ".damaged"),
                  1u);
        // The .damaged file is a byte-for-byte copy of what was read.
        EXPECT_EQ(dir_.Read("users.dat.damaged"), c.bytes);

        users.Add(MakeUser("new"));
        // The next save rewrites the whole file, so a new list reads it back with the added user
        // last.
        EXPECT_EQ(game::Users(Path()).GetNames().back(), "new")
            << "the next change repairs the file";
    }
}

// On a full disk the copy of a damaged file fails; the log says so rather
// than claiming the copy.
TEST_F(UsersTest, ACopyOfADamagedFileThatCannotBeWrittenIsLoggedAsSuch) {
    dir_.Write("users.dat", Int(5) + Int(2) + Bare("ann"));
    testsupport::LogCapture log;
    {
        // A budget of 0 lets the copy write nothing, while the list still uses ann, the user it
        // could read.
        testsupport::DiskBudget disk(0);
        game::Users users(Path());
        EXPECT_EQ(users.GetNames(), (std::list<std::string>{"ann"}));
    }
    EXPECT_EQ(
        CountLines(log, "Users::Load could not copy the damaged file to " + Path() + ".damaged"),
        1u);
    EXPECT_EQ(CountLines(log, "Users::Load copied"), 0u);
}

// A save killed before its rename leaves its temporary file; the game's
// start-up and every later save remove those of the profiles.
TEST_F(UsersTest, TemporariesOfKilledSavesAreRemovedAtStartUp) {
    dir_.Write("users.dat", Int(2) + Int(1) + Bare("ann") + Str("ann"));
    // Temporaries left by killed saves, one of them from a damaged-file copy. SetPath is expected
    // to remove both.
    dir_.Write("users.dat.tmp.Zq81xP", std::string(44, 'x'));
    dir_.Write("users.dat.damaged.tmp.Zq81xP", "x");
    testsupport::LogCapture log;
    game::Users::SetPath(Path());
    // Read gives empty text for a file that is gone.
    EXPECT_EQ(dir_.Read("users.dat.tmp.Zq81xP"), "");
    EXPECT_EQ(dir_.Read("users.dat.damaged.tmp.Zq81xP"), "");
    EXPECT_EQ(CountLines(log, "AtomicFile: removed "), 2u);
    EXPECT_EQ(game::Users::Instance()->GetNames(), (std::list<std::string>{"ann"}));
    game::Users::Destroy();
}

}  // namespace
