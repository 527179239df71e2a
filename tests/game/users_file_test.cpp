/*
 * Checks ReadUsersFile and WriteUsersFile against the byte layout of users.dat. The layout is a
 * generation, a user count, then each user as a length-prefixed name followed by a count of option
 * name and value text pairs, and last the selected name. Inputs are built with the users_dat
 * helpers and parsed from memory through MemoryStream, so each case states exactly which bytes are
 * read. Damaged input must set damaged and keep only the users read whole before the damage.
 */
#include "game/users_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/atomic_file.h"
#include "io/memory_stream.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "users_dat_bytes.h"

namespace {

using users_dat::Bare;
using users_dat::Int;
using users_dat::Str;

std::vector<std::string> NamesOf(const game::UsersFile& content) {
    std::vector<std::string> names;
    for (const auto& user : content.users) {
        names.push_back(user->GetName());
    }
    return names;
}

game::UsersFile Read(const std::string& bytes) {
    // A memory stream lets the parser be checked without touching files.
    return game::ReadUsersFile(
        core::ptr<io::IStream>(new io::MemoryStream(bytes.data(), bytes.size())));
}

TEST(UsersFileTest, ReadsWhatWasWritten) {
    game::UsersFile written;
    written.generation = 7;
    written.users.push_back(core::ptr<game::User>(new game::User("ann")));
    written.users.push_back(core::ptr<game::User>(new game::User("bob")));
    written.users[1]->GetOptions().Set("music", core::Value(true));
    written.users[1]->GetOptions().Set("level", core::Value(12));
    written.selected_name = "bob";

    testsupport::TempDir dir;
    core::ptr<io::AtomicFile> file(new io::AtomicFile(dir.File("users.dat")));
    // The write goes through AtomicFile and reaches users.dat only when Commit succeeds.
    game::WriteUsersFile(file, written);
    ASSERT_TRUE(file->Commit());
    // Options are written in name order with their text, whatever their type.
    std::string expected = Int(7) + Int(2) + Bare("ann") + Str("bob") + Int(2) + Str("level") +
                           Str("12") + Str("music") + Str("true") + Str("bob");
    ASSERT_EQ(dir.Read("users.dat"), expected);

    game::UsersFile read = Read(expected);
    EXPECT_FALSE(read.damaged);
    EXPECT_EQ(read.generation, 7u);
    EXPECT_EQ(NamesOf(read), (std::vector<std::string>{"ann", "bob"}));
    EXPECT_EQ(read.selected_name, "bob");
    core::Value level = read.users[1]->GetOptions().Get("level");
    // Options come back as strings whatever type they were written as, so the integer 12 is read
    // as the text "12".
    EXPECT_EQ(level.type, core::Value::STRING);
    EXPECT_EQ(level.ToString(), "12");
    EXPECT_EQ(read.users[1]->GetOptions().Get("music").ToString(), "true");
}

TEST(UsersFileTest, AnEmptyListHasNoSelectedName) {
    // Generation 3 and a count of 0, with nothing after. An empty list needs no selected name, so
    // this is not damage.
    game::UsersFile read = Read(Int(3) + Int(0));
    EXPECT_FALSE(read.damaged);
    EXPECT_TRUE(read.users.empty());
    EXPECT_EQ(read.selected_name, "");
}

TEST(UsersFileTest, DamageKeepsTheRecordsReadIntactBeforeIt) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> names;
    };
    // Generation 4 and a count of 1, the start of each one-user case.
    const std::string header_one = Int(4) + Int(1);
    // A count past the records, or -1, still yields every whole record. A user cut anywhere inside
    // is dropped. A file ending where the selected name should begin is damaged, yet keeps all its
    // users.
    const Case cases[] = {
        {"empty", "", {}},
        {"truncated header", Int(4).substr(0, 3), {}},
        {"count far beyond the records",
         Int(4) + Int(0x7fffffff) + Bare("ann") + Str("ann"),
         {"ann"}},
        {"count of -1", Int(4) + Int(-1) + Bare("ann"), {"ann"}},
        {"name length past the end", header_one + Int(0x7fffffff) + "ann", {}},
        {"negative name length", header_one + Int(-5) + "ann" + Int(0), {}},
        {"option count past the end", header_one + Str("ann") + Int(0x10000000), {}},
        {"negative option count", header_one + Str("ann") + Int(-1), {}},
        {"value cut short", header_one + Str("ann") + Int(1) + Str("level") + Int(10) + "12", {}},
        {"second record cut short", Int(4) + Int(2) + Bare("ann") + Str("bob"), {"ann"}},
        {"selected name length past the end", header_one + Bare("ann") + Int(99) + "ann", {"ann"}},
        {"cut before the selected name",
         Int(4) + Int(2) + Bare("ann") + Bare("bob"),
         {"ann", "bob"}},
        {"cut inside the selected name's length",
         header_one + Bare("ann") + Int(0).substr(0, 2),
         {"ann"}},
        {"garbage", std::string("\x05\x00\x00\x00\xff\xff\x00\x00\xde\xad\xbe\xef\x01", 13), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::LogCapture log;
        game::UsersFile read = Read(c.bytes);
        // Every case, the empty input included, is expected to be flagged damaged.
        EXPECT_TRUE(read.damaged);
        EXPECT_EQ(NamesOf(read), c.names);
    }
}

}  // namespace
