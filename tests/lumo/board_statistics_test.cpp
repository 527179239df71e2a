/*
 * Tests how a board appends one CSV line per play to playing_stat.csv in the selected user's
 * folder, with a FolderPlatform pointing the platform singleton at a temporary directory. Each
 * test adds a user to the Users singleton, plays Level12 on a small board, moves the fixture clock
 * with At, calls WriteStatistics and reads the file back. The cases cover one header over several
 * lines, play time without pauses and floored at zero, one line per play, separators in user
 * names, and the logged reason when a user, level or folder is missing or the write fails. The
 * destructor destroys both singletons.
 */
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "game/user.h"
#include "game/users.h"
#include "lumo/board_fixture.h"
#include "platform/platform.h"
#include "support/folder_platform.h"
#include "support/temp_dir.h"

namespace boardtest {
namespace {

const char kHeader[] = "username;level_id;level_uid;level_revision;score;play_time;win\r\n";

class StatisticsTest : public BoardTest {
protected:
    // Each test starts with the temporary directory, given with its trailing slash, as the folder
    // the platform reports.
    StatisticsTest() { UseFolder(dir_.Path() + "/"); }
    ~StatisticsTest() override {
        platform::Platform::Destroy();
        game::Users::Destroy();
    }

    // The earlier platform is destroyed first, so UseFolder can also be called in the middle of a
    // test to swap folders, as the refusal cases do; platform_ is kept to read what the platform
    // was asked.
    void UseFolder(const std::string& folder) {
        platform::Platform::Destroy();
        platform_ = new testsupport::FolderPlatform(folder);
        platform::Platform::Instance()->SetImplementation(platform_);
    }

    // The written lines start with this name, so the tests rely on the added user being the
    // selected one.
    static void SelectUser(const std::string& name) {
        game::Users::Instance()->Add(core::ptr<game::User>(new game::User(name)));
    }

    // Fixed id, uid and revision put "12;345;2" after the user name on every written line, in the
    // header's column order.
    static core::ptr<lumo::Level> Level12() {
        core::ptr<lumo::Level> level =
            MakeLevel({{"time_limit", "600"}, {"map", Map({"11", "00", "11", "12"})}});
        level->id = 12;
        level->uid = 345;
        level->revision = 2;
        return level;
    }

    // Matches the words anywhere in a captured line, not only at its start, since reasons such as
    // "can't open" sit inside longer messages.
    bool Logged(const std::string& words) const {
        const auto& lines = log_.Lines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(words) != std::string::npos;
        });
    }

    std::string Written() const { return dir_.Read("playing_stat.csv"); }

    testsupport::TempDir dir_;
    testsupport::FolderPlatform* platform_ = nullptr;
};

TEST_F(StatisticsTest, AWonAndALostLevelAddALineEachUnderOneHeader) {
    SelectUser("P1");
    auto board = Play(2, 1, Level12());
    At(10000);
    board->Pause();
    At(15000);
    board->Resume();
    board->score = 1250;
    board->won = true;
    // Paused from 10000 to 15000 and written at 45000: 45000 − 5000 gives the 40000 ms of play
    // time.
    At(45000);
    board->WriteStatistics();
    EXPECT_EQ("0 Quillmere", platform_->asked_);
    EXPECT_EQ(std::string(kHeader) + "P1;12;345;2;1250;40000;true;\r\n", Written());

    // Reset starts a new play at 45000, so the line written at 48000 has 3000 ms, score 0 and no
    // win.
    board->Reset();
    At(48000);
    board->WriteStatistics();
    EXPECT_EQ(
        std::string(kHeader) + "P1;12;345;2;1250;40000;true;\r\n" + "P1;12;345;2;0;3000;false;\r\n",
        Written());
}

TEST_F(StatisticsTest, PlayTimeLeavesOutThePausesAndNeverGoesBelowZero) {
    SelectUser("P1");
    const struct {
        uint32_t paused;
        const char* play_time;
    } cases[] = {{5000, "40000"}, {45000, "0"}, {50000, "0"}};
    for (const auto& c : cases) {
        auto board = Play(2, 1, Level12());
        // paused_total is set directly: 45000 − 5000 gives 40000, and pauses as long as the play
        // or longer give 0 rather than a wrapped unsigned value.
        board->paused_total = c.paused;
        // The clock keeps running across cases, so each case writes 45000 ms after its own start.
        At(last_ + 45000);
        board->WriteStatistics();
        const std::string text = Written();
        // Only the last line is checked, since the file keeps the lines of the earlier cases.
        const std::string line = text.substr(text.rfind("P1;"));
        EXPECT_EQ(std::string("P1;12;345;2;0;") + c.play_time + ";false;\r\n", line) << c.paused;
    }
}

TEST_F(StatisticsTest, OnePlayWritesOneLineHoweverOftenItIsAsked) {
    SelectUser("P1");
    auto board = Play(2, 1, Level12());
    At(2000);
    // Repeated calls, as on successive frames, add no line after the first.
    for (int frame = 0; frame < 3; ++frame) {
        board->WriteStatistics();
    }
    EXPECT_EQ(std::string(kHeader) + "P1;12;345;2;0;2000;false;\r\n", Written());
}

TEST_F(StatisticsTest, SeparatorsInTheNameAreReplaced) {
    // Each semicolon, CR and LF becomes one underscore: "a;b\r\nc;" is written as "a_b__c_".
    SelectUser("a;b\r\nc;");
    auto board = Play(2, 1, Level12());
    board->WriteStatistics();
    EXPECT_EQ(std::string(kHeader) + "a_b__c_;12;345;2;0;0;false;\r\n", Written());
}

TEST_F(StatisticsTest, WithoutASourceOrAPlaceForTheLineNothingIsWrittenAndTheReasonLogged) {
    const struct {
        const char* name;
        std::function<void(lumo::Board&)> spoil;
        const char* logged;
    } cases[] = {
        {"no user", [](lumo::Board&) { game::Users::Destroy(); }, "no user is selected"},
        {"no level", [](lumo::Board& board) { board.level.reset(); }, "no level is being played"},
        {"no folder", [this](lumo::Board&) { UseFolder(""); }, "there is no user folder"},
        {"missing folder", [this](lumo::Board&) { UseFolder(dir_.File("gone/")); }, "can't open"},
    };
    // The user and the folder are restored first, since the previous case's spoil removed one of
    // them.
    for (const auto& c : cases) {
        SelectUser("P1");
        UseFolder(dir_.Path() + "/");
        auto board = Play(2, 1, Level12());
        c.spoil(*board);
        board->WriteStatistics();
        EXPECT_EQ("", Written()) << c.name;
        EXPECT_TRUE(Logged(c.logged)) << c.name;
    }
}

TEST_F(StatisticsTest, AFailedWriteIsLogged) {
    SelectUser("P1");
    // The statistics file is a symbolic link to /dev/full, so it opens but the write runs out of
    // space, and the failure must be logged.
    ASSERT_EQ(0, symlink("/dev/full", dir_.File("playing_stat.csv").c_str()));
    auto board = Play(2, 1, Level12());
    board->WriteStatistics();
    EXPECT_TRUE(Logged("writing " + dir_.File("playing_stat.csv") + " failed"));
}

}  // namespace
}  // namespace boardtest
