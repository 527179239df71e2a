#include "core/log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "os/abrupt_end.h"
#include "support/temp_dir.h"
#include "support/traced_writes.h"

namespace {

using core::Log;

class LogFileTest : public ::testing::Test {
protected:
    void InstallFileWriter() {
        Log::Instance()->SetWriter(std::make_unique<Log::FileWriter>(dir_.File("log.txt")));
    }
    std::string Content() const { return dir_.Read("log.txt"); }
    void TearDown() override { Log::Instance()->SetWriter(nullptr); }

    testsupport::TempDir dir_;
};

struct LineCase {
    const char* name;
    std::function<void(Log&)> log;
    std::string expected;
};

TEST_F(LogFileTest, WritesEachMessageFollowedByCrLf) {
    const std::string long_text(100000, 'x');
    const LineCase cases[] = {
        {"formatted", [](Log& log) { log.Printf("%s has %d", "board", 64); }, "board has 64\r\n"},
        {"empty", [](Log& log) { log.Printf("%s", ""); }, "\r\n"},
        {"ends with line feed", [](Log& log) { log.Printf("memory\n"); }, "memory\n\r\n"},
        {"printf stops at zero", [](Log& log) { log.Printf("a%cb", 0); }, "a\r\n"},
        {"write keeps zero", [](Log& log) { log.Write(std::string("a\0b", 3)); },
         std::string("a\0b\r\n", 5)},
        {"long argument", [&](Log& log) { log.Printf("[%s]", long_text.c_str()); },
         "[" + long_text + "]\r\n"},
    };
    for (const LineCase& line : cases) {
        SCOPED_TRACE(line.name);
        InstallFileWriter();
        line.log(*Log::Instance());
        EXPECT_EQ(Content(), line.expected);
    }
}

TEST_F(LogFileTest, OnlyLinesWhileAWriterIsInstalledReachTheFile) {
    dir_.Write("log.txt", "left from the last run\r\n");
    Log::Instance()->Printf("before");
    InstallFileWriter();
    EXPECT_EQ(Content(), "");
    Log::Instance()->Printf("one");
    Log::Instance()->Write("two");
    Log::Instance()->SetWriter(nullptr);
    Log::Instance()->Printf("after");
    EXPECT_EQ(Content(), "one\r\ntwo\r\n");
}

TEST_F(LogFileTest, ReplacingTheWriterMovesLaterLinesToTheNewOne) {
    InstallFileWriter();
    Log::Instance()->Printf("old");
    Log::Instance()->SetWriter(std::make_unique<Log::FileWriter>(dir_.File("other.txt")));
    Log::Instance()->Printf("new");
    EXPECT_EQ(Content(), "old\r\n");
    EXPECT_EQ(dir_.Read("other.txt"), "new\r\n");
}

TEST_F(LogFileTest, AFileThatCannotBeOpenedSwallowsLines) {
    Log::Instance()->SetWriter(std::make_unique<Log::FileWriter>(dir_.File("missing/log.txt")));
    Log::Instance()->Printf("lost");
    Log::Instance()->Write("lost too");
    EXPECT_EQ(dir_.Read("missing/log.txt"), "");
}

// The lines of a log, without their ends.
std::vector<std::string> Lines(const std::string& content) {
    std::vector<std::string> lines;
    for (size_t start = 0; start < content.size();) {
        const size_t end = content.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(content.substr(start) + " (no line end)");
            break;
        }
        lines.push_back(content.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::string TurnLine(const std::string& path, const std::string& old_path, uint64_t limit) {
    return "Log: " + path + " reached " + std::to_string(limit) +
           " bytes; this run's earlier lines are in " + old_path;
}

// A script that logs in a loop wrote gigabytes before it was stopped, and
// the lines that said why it stopped came last. Past its limit the file
// begins anew and the full one is kept under its old name: the two hold the
// newest lines, each whole, neither past the limit.
TEST_F(LogFileTest, PastItsSizeLimitTheLogBeginsANewFileAndKeepsTheLastOne) {
    const struct {
        const char* name;
        const char* old_name;
    } names[] = {{"log.txt", "log.old.txt"}, {"run.log.txt", "run.log.old.txt"}, {"log", "log.old"}};
    for (const auto& row : names) {
        SCOPED_TRACE(row.name);
        const std::string path = dir_.File(row.name);
        const std::string old_path = dir_.File(row.old_name);
        // A new file holds its first line and three of these.
        const std::string turn_line = TurnLine(path, old_path, 0);
        const uint64_t limit = turn_line.size() + 4 + 2 + 3 * 42;
        const std::string first = TurnLine(path, old_path, limit);
        Log::Instance()->SetWriter(std::make_unique<Log::FileWriter>(path, limit));
        std::vector<std::string> written;
        const auto log_line = [&] {
            written.push_back("line " + std::to_string(written.size()) + std::string(30, '.'));
            written.back().resize(40, '.');
            Log::Instance()->Write(written.back());
        };

        // The first file takes as many lines as fit; the next one begins
        // the new file, whole, after the line that says where the rest went.
        const size_t fit = limit / 42;
        for (size_t line = 0; line < fit; ++line) {
            log_line();
        }
        EXPECT_EQ(dir_.Read(row.old_name), "");
        log_line();
        EXPECT_EQ(Lines(dir_.Read(row.old_name)),
                  std::vector<std::string>(written.begin(), written.end() - 1));
        EXPECT_EQ(Lines(dir_.Read(row.name)), (std::vector<std::string>{first, written.back()}));

        // A second turn replaces the kept file; the two hold the newest
        // lines in order.
        for (int line = 0; line < 4; ++line) {
            log_line();
        }
        const std::vector<std::string> kept = Lines(dir_.Read(row.old_name));
        const std::vector<std::string> current = Lines(dir_.Read(row.name));
        EXPECT_EQ(kept, (std::vector<std::string>{first, written[fit], written[fit + 1],
                                                  written[fit + 2]}));
        EXPECT_EQ(current, (std::vector<std::string>{first, written[fit + 3], written[fit + 4]}));
        EXPECT_LE(dir_.Read(row.old_name).size(), limit);
        Log::Instance()->SetWriter(nullptr);
    }
}

// A line longer than a file can hold is the one thing left out, and a line
// says so; the lines after it are written as ever.
TEST_F(LogFileTest, ALineTooLongForAFileOfItsOwnIsLeftOutWithALineThatSaysSo) {
    const std::string path = dir_.File("log.txt");
    const uint64_t limit = 400;
    Log::Instance()->SetWriter(std::make_unique<Log::FileWriter>(path, limit));
    Log::Instance()->Printf("before");
    Log::Instance()->Write(std::string(limit, 'y'));
    Log::Instance()->Printf("%s", std::string(limit - 3, 'z').c_str());
    Log::Instance()->Printf("after");
    EXPECT_EQ(Lines(Content()),
              (std::vector<std::string>{
                  "before", "Log: a line of 400 bytes was left out: longer than " + path + " takes",
                  "Log: a line of 397 bytes was left out: longer than " + path + " takes", "after"}));
    EXPECT_EQ(dir_.Read("log.old.txt"), "");
}

// A log that cannot be renamed out of the way says so once and takes no
// more, rather than growing without end.
TEST_F(LogFileTest, WhenTheFullLogCannotBeRenamedTheRestOfTheRunIsDropped) {
    const std::string path = dir_.File("log.txt");
    dir_.Write("log.old.txt/in the way", "");
    Log::Instance()->SetWriter(std::make_unique<Log::FileWriter>(path, 200));
    for (int line = 0; line < 10; ++line) {
        Log::Instance()->Printf("%s", std::string(40, static_cast<char>('a' + line)).c_str());
    }
    const std::vector<std::string> lines = Lines(Content());
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3], std::string(40, 'd'));
    EXPECT_EQ(lines[4].rfind("Log: " + path + " reached 200 bytes and could not be renamed to " +
                                 dir_.File("log.old.txt") + " (",
                             0),
              0u)
        << lines[4];
    EXPECT_NE(lines[4].find("); the rest of this run's log is dropped"), std::string::npos);
}

// A new run's log begins empty, and the last run's earlier lines go too.
TEST_F(LogFileTest, ANewLogRemovesTheLastRunsEarlierLines) {
    dir_.Write("log.txt", "last run\r\n");
    dir_.Write("log.old.txt", "last run's earlier lines\r\n");
    InstallFileWriter();
    EXPECT_EQ(Content(), "");
    EXPECT_FALSE(std::filesystem::exists(dir_.File("log.old.txt")));
}

// The game's last words, when it must end at once, follow the log into
// each new file it begins.
TEST_F(LogFileTest, AnAbruptEndAfterTheLogBeganAnewWritesToTheNewFile) {
    const std::string path = dir_.File("log.txt");
    const auto turn_twice_and_end = [&] {
        os::SetAbruptEndLog(path);
        Log::Instance()->SetWriter(
            std::make_unique<Log::FileWriter>(path, 300, os::RepointAbruptEndLog));
        for (int line = 0; line < 12; ++line) {
            Log::Instance()->Printf("%s", std::string(40, static_cast<char>('a' + line)).c_str());
        }
        os::EndAbruptly("last words", 0);
    };
    EXPECT_EXIT(turn_twice_and_end(), testing::ExitedWithCode(0), "last words");
    const std::vector<std::string> kept = Lines(dir_.Read("log.old.txt"));
    const std::vector<std::string> current = Lines(Content());
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept.front().rfind("Log: ", 0), 0u) << "the log began anew only once";
    ASSERT_FALSE(current.empty());
    EXPECT_EQ(current.back(), "last words");
    EXPECT_EQ(current[current.size() - 2], std::string(40, 'l'));
    EXPECT_EQ(std::count(kept.begin(), kept.end(), "last words"), 0);
}

// Where each copy of `text` starts: a short account of a long file.
std::vector<size_t> Offsets(const std::string& content, const std::string& text) {
    std::vector<size_t> offsets;
    for (size_t at = content.find(text); at != std::string::npos; at = content.find(text, at + 1)) {
        offsets.push_back(at);
    }
    return offsets;
}

// The game's last words, when it must end at once, go to the file through a
// descriptor of their own, from another thread and at any moment. Here they
// come after each write the log makes: the log's next line must not write
// over them, and no line may be split around them, however long it is.
TEST_F(LogFileTest, ALineAppendedThroughAnotherDescriptorIsNotWrittenOver) {
    const char* const kOther = "other\r\n";
    const struct {
        const char* name;
        std::vector<std::string> lines;
    } cases[] = {
        {"short lines", {"one", "two"}},
        {"a line longer than the C library's buffer", {std::string(6000, 'x')}},
    };
    const std::string log_path = std::filesystem::weakly_canonical(dir_.File("log.txt"));
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        std::string problem;
        const std::vector<testsupport::TracedWrite> writes = testsupport::TraceWrites(
            [&] {
                InstallFileWriter();
                for (const std::string& line : row.lines) {
                    Log::Instance()->Write(line);
                }
            },
            [&](const testsupport::TracedWrite& write) {
                if (write.path == log_path) {
                    std::FILE* other = std::fopen(log_path.c_str(), "ab");
                    ASSERT_NE(other, nullptr);
                    std::fputs(kOther, other);
                    std::fclose(other);
                }
            },
            problem);
        ASSERT_EQ(problem, "") << "the log's writes are watched through ptrace";

        std::vector<int64_t> expected_writes;
        std::string expected_content;
        for (const std::string& line : row.lines) {
            expected_writes.push_back(static_cast<int64_t>(line.size() + 2));
            expected_content += line + "\r\n" + kOther;
        }
        std::vector<int64_t> log_writes;
        for (const testsupport::TracedWrite& write : writes) {
            if (write.path == log_path) {
                log_writes.push_back(write.result);
            }
        }
        EXPECT_EQ(log_writes, expected_writes) << "one write a line";
        const std::string content = Content();
        EXPECT_TRUE(content == expected_content)
            << "\"other\" at " << testing::PrintToString(Offsets(content, kOther))
            << ", expected at " << testing::PrintToString(Offsets(expected_content, kOther));
    }
}

TEST_F(LogFileTest, LinesFromSeveralThreadsStayWhole) {
    InstallFileWriter();
    const int kThreads = 4;
    const int kLines = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i) {
                Log::Instance()->Printf("thread %d line %03d", t, i);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    std::string content = Content();
    int lines = 0;
    for (size_t start = 0; start < content.size(); ++lines) {
        size_t end = content.find("\r\n", start);
        ASSERT_NE(end, std::string::npos);
        EXPECT_EQ(end - start, std::string("thread 0 line 000").size())
            << content.substr(start, end - start);
        start = end + 2;
    }
    EXPECT_EQ(lines, kThreads * kLines);
}

TEST(ConsoleWriterTest, WritesWholeLinesToStandardOutput) {
    Log::ConsoleWriter writer;
    ::testing::internal::CaptureStdout();
    writer.WriteString(std::string("a\0b", 3));
    writer.Write("plain");
    writer.Write(nullptr);
    writer.Write("still works");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              std::string("a\0b\nplain\n\nstill works\n", 23));
}

}  // namespace
