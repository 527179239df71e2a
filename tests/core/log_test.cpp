#include "core/log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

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

// A script that logs in a loop wrote gigabytes before it was stopped; past its
// limit the file takes one line saying so and nothing after it.
TEST_F(LogFileTest, PastItsSizeLimitTheFileSaysSoOnceAndTakesNoMore) {
    const std::string path = dir_.File("log.txt");
    Log::Instance()->SetWriter(std::make_unique<Log::FileWriter>(path, 20));
    Log::Instance()->Printf("0123456789");  // 12 bytes with its line end
    Log::Instance()->Printf("abcdef");      // 20: exactly at the limit
    Log::Instance()->Printf("x");
    Log::Instance()->Printf("dropped");
    Log::Instance()->Write(std::string(1000, 'y'));
    EXPECT_EQ(Content(), "0123456789\r\nabcdef\r\nLog: " + path +
                             " reached 20 bytes; the rest of this run's log is dropped\r\n");

    // A single line larger than the whole limit is not written either.
    Log::Instance()->SetWriter(std::make_unique<Log::FileWriter>(path, 8));
    Log::Instance()->Printf("far too long");
    EXPECT_EQ(Content(), "Log: " + path + " reached 8 bytes; the rest of this run's log is dropped\r\n");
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
