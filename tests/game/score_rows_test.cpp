/*
 * Checks game::ReadScoreRows, which turns a stored score table into ten display rows of name,
 * score and formatted time, padding with blank rows. It also refuses folder or table names that
 * are not plain names. Each test works in a fresh temporary folder set as the working folder, with
 * TZ forced to UTC so formatted times do not depend on the machine.
 */
#include "game/score_rows.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>

#include "support/log_capture.h"
#include "support/score_file.h"
#include "support/temp_dir.h"

namespace {

using testsupport::ScoreFile;

// Without a platform installed the application-data folder is the working
// folder, so each test works in a fresh one, in UTC.
class ScoreRows : public ::testing::Test {
protected:
    void SetUp() override {
        // The previous working folder is saved so TearDown can return to it after the temporary
        // folder goes away.
        ASSERT_NE(getcwd(previous_, sizeof(previous_)), nullptr);
        ASSERT_EQ(chdir(dir_.Path().c_str()), 0);
        // tzset makes the C library read TZ again, so the times of this process format as UTC.
        setenv("TZ", "UTC", 1);
        tzset();
    }
    void TearDown() override { ASSERT_EQ(chdir(previous_), 0); }

    testsupport::TempDir dir_;
    char previous_[4096] = "";
};

// A score stored without its time (0) shows the time the table was read.
TEST_F(ScoreRows, TableFillsItsRowsAndEmptyPlacesStayBlank) {
    dir_.Write("scores/classic.sc", ScoreFile()
                                        .Int(3)
                                        .Entry("ann", 1200, 31536000)
                                        .Entry("bob", -7, 60)
                                        .Entry("cy", 90, 0)
                                        .Bytes());
    // Bracketing the read with two clock readings lets the check accept any minute in which the
    // zero-time entry may have been stamped.
    const std::time_t before = std::time(nullptr);
    const std::vector<game::ScoreRow> rows = game::ReadScoreRows("scores", "classic");
    const std::time_t after = std::time(nullptr);
    ASSERT_EQ(rows.size(), 10u);
    // 31536000 seconds is 365 days after the epoch, so UTC shows 01/01/1971 00:00. Rows go highest
    // score first: 1200, then 90, then -7.
    EXPECT_EQ(rows[0], (game::ScoreRow{"ann", "1200", "01/01/1971 00:00"}));
    EXPECT_EQ(rows[1][0], "cy");
    EXPECT_EQ(rows[1][1], "90");
    const std::vector<std::string> times = testsupport::UtcRowTimes(before, after);
    EXPECT_NE(std::find(times.begin(), times.end(), rows[1][2]), times.end()) << rows[1][2];
    // bob's time of 60 seconds after the epoch shows as 01/01/1970 00:01.
    EXPECT_EQ(rows[2], (game::ScoreRow{"bob", "-7", "01/01/1970 00:01"}));
    for (size_t i = 3; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i], (game::ScoreRow{"", "", ""})) << i;
    }
}

TEST_F(ScoreRows, UnsafeOrMissingNamesGiveBlankRowsAndCreateNothing) {
    dir_.Write("secret.sc", ScoreFile().Int(1).Entry("x", 5, 1).Bytes());
    // Parent references, slashes, the empty name, a name with an extension, a space, and two raw
    // bytes are each expected to be refused, whether given as the folder or as the table.
    const char* const bad_names[] = {"..", "../secret", "a/b", "", "x.sc", "a b", "\xc3\xa9"};
    for (const char* name : bad_names) {
        testsupport::LogCapture log;
        for (const auto& rows :
             {game::ReadScoreRows(name, "classic"), game::ReadScoreRows("scores", name)}) {
            EXPECT_EQ(rows, std::vector<game::ScoreRow>(10, game::ScoreRow{"", "", ""})) << name;
        }
        // Two refused calls per name, so two log lines are expected.
        EXPECT_EQ(log.Lines().size(), 2u) << name;
    }

    EXPECT_EQ(game::ReadScoreRows("new_folder-2", "classic"),
              std::vector<game::ScoreRow>(10, game::ScoreRow{"", "", ""}));
    struct stat info;
    // A failing stat shows that reading a table never creates the folder it was pointed at.
    EXPECT_NE(stat("new_folder-2", &info), 0);
}

}  // namespace
