/*
 * Checks game::ScoreTable, where Read loads a score file into a table ordered highest first,
 * Insert adds one entry, and GetEntry gives entries by rank. Entries and Range build input files
 * and expected lists. ReadBack walks GetEntry until it meets an entry with score 0, which the
 * table returns past its end. The file cases cover ties, zeros, negative scores, the ten-entry
 * rule and files that are cut short or claim more entries than they hold, with a log line expected
 * for each damaged one. A randomised test then compares Read against inserting the same scores one
 * by one.
 */
#include "game/score_table.h"

#include <gtest/gtest.h>

#include <ctime>
#include <random>
#include <string>
#include <vector>

#include "support/log_capture.h"
#include "support/score_file.h"
#include "support/temp_dir.h"

namespace {

using testsupport::ScoreFile;

// Writes the count, then one entry per score named p0, p1 and so on, so a name shows where its
// score stood in the input.
ScoreFile Entries(const std::vector<int32_t>& scores) {
    ScoreFile file;
    file.Int(static_cast<int32_t>(scores.size()));
    for (size_t i = 0; i < scores.size(); ++i) {
        file.Entry("p" + std::to_string(i), scores[i]);
    }
    return file;
}

std::vector<int32_t> Range(int32_t from, int32_t to, int32_t step) {
    std::vector<int32_t> values;
    // The loop stops once v passes to by one step, so both ends are included: Range(120, 10, -10)
    // gives the twelve values 120, 110, down to 10. It ends only when to minus from is a whole
    // multiple of step.
    for (int32_t v = from; v != to + step; v += step) {
        values.push_back(v);
    }
    return values;
}

struct Scores {
    std::vector<int32_t> scores;
    std::vector<std::string> names;
};

Scores ReadBack(const game::ScoreTable& table) {
    Scores read;
    // Stops at the first score of 0. Read and Insert keep no zero scores, so that entry can only
    // be the empty one given past the end.
    for (uint32_t i = 0;; ++i) {
        const core::ptr<game::ScoreEntry> entry = table.GetEntry(i);
        if (entry->score == 0) {
            return read;
        }
        read.scores.push_back(entry->score);
        read.names.push_back(entry->name);
    }
}

struct FileCase {
    const char* what;
    std::string bytes;
    std::vector<int32_t> scores;
    bool logs;
};

TEST(ScoreTableRead, FilesGiveTheirEntriesHighestFirst) {
    // A full table takes only a score above its lowest and drops nothing. Descending input
    // therefore stops at 30 once ten entries are held, while ascending input keeps all twelve.
    // Damaged files keep the entries read whole before the damage.
    const FileCase cases[] = {
        {"equal scores keep file order",
         Entries({50, 100, 100, 70}).Bytes(),
         {100, 100, 70, 50},
         false},
        {"zero scores are skipped", Entries({0, 30, 0, 20}).Bytes(), {30, 20}, false},
        {"signed order", Entries({-5, 10, -1}).Bytes(), {10, -1, -5}, false},
        {"highest first stops at ten", Entries(Range(120, 10, -10)).Bytes(), Range(120, 30, -10),
         false},
        {"lowest first grows past ten", Entries(Range(10, 120, 10)).Bytes(), Range(120, 10, -10),
         false},
        {"empty file", "", {}, false},
        {"no entries", ScoreFile().Int(0).Bytes(), {}, false},
        {"negative count", ScoreFile().Int(-3).Entry("a", 5).Bytes(), {}, true},
        {"count beyond the file",
         ScoreFile().Int(1000000).Entry("a", 5).Entry("b", 6).Bytes(),
         {6, 5},
         true},
        {"last entry cut short", Entries({5, 9}).Cut(6).Bytes(), {5}, true},
        {"cut inside the last score",
         ScoreFile()
             .Int(2)
             .Entry(std::string(40, 'a'), 5)
             .Entry(std::string(40, 'b'), 9)
             .Cut(6)
             .Bytes(),
         {5},
         true},
        {"cut inside the last time",
         ScoreFile()
             .Int(2)
             .Entry(std::string(40, 'a'), 5)
             .Entry(std::string(40, 'b'), 9)
             .Cut(2)
             .Bytes(),
         {5},
         true},
        {"name longer than the file",
         ScoreFile().Int(2).Entry("a", 5).Int(5000).Int(7).Int(8).Bytes(),
         {5},
         true},
    };
    // Each case gets its own folder and log capture, so a log line from one case is never counted
    // for another.
    for (const FileCase& c : cases) {
        testsupport::TempDir dir;
        dir.Write("t.sc", c.bytes);
        testsupport::LogCapture log;
        game::ScoreTable table;
        table.Read(dir.File("t.sc"));
        EXPECT_EQ(ReadBack(table).scores, c.scores) << c.what;
        EXPECT_EQ(!log.Lines().empty(), c.logs) << c.what;
    }
}

// Reading places the entries all at once; the table must be the one that
// inserting them one by one gives, capacity, ties and signed order included.
TEST(ScoreTableRead, ReadingGivesTheTableOfInsertingOneByOne) {
    // The fixed seed makes the 300 rounds the same on every run.
    std::mt19937 random(27);
    for (int round = 0; round < 300; ++round) {
        // Up to 39 scores, each from -2 to 9.
        std::vector<int32_t> scores(random() % 40);
        for (int32_t& score : scores) {
            // Few distinct values, so ties and zeros are common; some negative.
            score = static_cast<int32_t>(random() % 12) - 2;
        }
        game::ScoreTable inserted;
        for (size_t i = 0; i < scores.size(); ++i) {
            inserted.Insert(core::ptr<game::ScoreEntry>(
                new game::ScoreEntry("p" + std::to_string(i), scores[i], 1000)));
        }
        testsupport::TempDir dir;
        dir.Write("t.sc", Entries(scores).Bytes());
        game::ScoreTable read;
        read.Read(dir.File("t.sc"));
        // Names are compared rather than scores, so the order among tied scores is checked as
        // well.
        EXPECT_EQ(ReadBack(read).names, ReadBack(inserted).names)
            << ::testing::PrintToString(scores);
    }
}

TEST(ScoreTableRead, EqualScoresKeepTheirFileOrderAndNamesStopAtAZeroByte) {
    testsupport::TempDir dir;
    dir.Write("t.sc", ScoreFile()
                          .Int(3)
                          .Entry("first", 100)
                          .Entry(std::string("sec\0ond", 7), 100)
                          .Entry("low", 1)
                          .Bytes());
    game::ScoreTable table;
    table.Read(dir.File("t.sc"));
    EXPECT_EQ(ReadBack(table).names, (std::vector<std::string>{"first", "sec", "low"}));
}

TEST(ScoreTableRead, MissingFileLeavesTheEntries) {
    testsupport::TempDir dir;
    dir.Write("t.sc", Entries({7, 8}).Bytes());
    game::ScoreTable table;
    table.Read(dir.File("t.sc"));
    // A missing file leaves the entries from the earlier Read in place.
    table.Read(dir.File("missing.sc"));
    EXPECT_EQ(ReadBack(table).scores, (std::vector<int32_t>{8, 7}));
    // A present file replaces them.
    dir.Write("u.sc", Entries({3}).Bytes());
    table.Read(dir.File("u.sc"));
    EXPECT_EQ(ReadBack(table).scores, (std::vector<int32_t>{3}));
}

core::ptr<game::ScoreEntry> Made(const std::string& name, int32_t score) {
    return core::ptr<game::ScoreEntry>(new game::ScoreEntry(name, score, 1));
}

// The scores 100 down to 10 fill the table with ten entries. After that, only a score above the
// lowest is taken, and taking one drops no entry, so the table grows to twelve.
TEST(ScoreTableInsert, FullTableTakesOnlyHigherScoresAndDropsNothing) {
    game::ScoreTable table;
    for (int32_t score = 100; score > 0; score -= 10) {
        ASSERT_TRUE(table.Insert(Made("x", score)));
    }
    // 5 and the tie at 10 are not above the lowest, and 0 and null are refused outright. 55 and
    // 500 are taken.
    EXPECT_FALSE(table.Insert(Made("low", 5)));
    EXPECT_FALSE(table.Insert(Made("tie", 10)));
    EXPECT_TRUE(table.Insert(Made("mid", 55)));
    EXPECT_TRUE(table.Insert(Made("top", 500)));
    EXPECT_FALSE(table.Insert(Made("zero", 0)));
    EXPECT_FALSE(table.Insert(nullptr));

    const Scores read = ReadBack(table);
    EXPECT_EQ(read.scores,
              (std::vector<int32_t>{500, 100, 90, 80, 70, 60, 55, 50, 40, 30, 20, 10}));
    // 55 lands between 60 and 50, seventh from the top.
    EXPECT_EQ(read.names[6], "mid");
}

TEST(ScoreTableGetEntry, PastTheEndGivesAnEmptyEntryOfNow) {
    game::ScoreTable table;
    // Cast to int32_t to compare with the entry's time. The empty entry is expected to carry the
    // current time.
    const int32_t before = static_cast<int32_t>(std::time(nullptr));
    const core::ptr<game::ScoreEntry> entry = table.GetEntry(0);
    EXPECT_EQ(entry->name, "");
    EXPECT_EQ(entry->score, 0);
    EXPECT_GE(entry->time, before);
    EXPECT_LE(entry->time, static_cast<int32_t>(std::time(nullptr)));
}

}  // namespace
