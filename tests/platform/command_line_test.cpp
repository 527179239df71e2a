/*
 * Tests the command line splitter. Words starting with a dash become option keys, and the next
 * word becomes its value unless it is itself a key. Other words are parts, and double quotes group
 * blanks into one word. The table cases compare parts, the option map and the raw text, while the
 * other tests cover logging, joining argv and the accessors' answers for missing entries.
 */
#include "platform/command_line.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/log_capture.h"

namespace {

using Options = std::map<std::string, std::string>;
using Words = std::vector<std::string>;

struct ParseCase {
    const char* name;
    const char* raw;
    Words parts;
    Options options;
};

// Rebuilds a plain map from the option names so that a whole case can be compared at once.
Options OptionsOf(const platform::CommandLine& command_line) {
    Options options;
    for (const std::string& key : command_line.GetOptionNames()) {
        options[key] = command_line.GetOption(key);
    }
    return options;
}

TEST(CommandLineTest, SplitsWordsIntoOptionsAndParts) {
    // Traced from the cases: quotes stay in the word and a double blank inside a group collapses
    // to one. A lone dash is a plain word yet can be a value. An unclosed group is dropped,
    // leaving its key empty. A repeated key keeps its last value, or empty if none follows.
    const ParseCase cases[] = {
        {"key then value", "a.exe -w 800 -fs file", {"a.exe"}, {{"-fs", "file"}, {"-w", "800"}}},
        {"key after key leaves it empty", "-a -b x", {}, {{"-a", ""}, {"-b", "x"}}},
        {"quotes group words and stay",
         "\"C:/Program Files/q.exe\" -title \"big  top\"",
         {"\"C:/Program Files/q.exe\""},
         {{"-title", "\"big top\""}}},
        {"lone dash is a plain word", "x - -k -", {"x", "-"}, {{"-k", "-"}}},
        {"open group at the end is dropped", "a -k \"never closed", {"a"}, {{"-k", ""}}},
        {"repeated key keeps the last value", "-k 1 -k 2", {}, {{"-k", "2"}}},
        {"repeated key without value is empty", "-k 1 -k", {}, {{"-k", ""}}},
        {"lone quote is a word", "a \" b", {"a", "\"", "b"}, {}},
        {"runs of blanks", "  a   b  ", {"a", "b"}, {}},
        {"empty line", "", {}, {}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::CommandLine command_line{std::string(c.raw)};
        EXPECT_EQ(command_line.GetParts(), c.parts);
        EXPECT_EQ(OptionsOf(command_line), c.options);
        EXPECT_EQ(command_line.GetRaw(), c.raw);
    }
}

TEST(CommandLineTest, LogsTheRawTextAndEveryFinishedWord) {
    testsupport::LogCapture capture;
    const platform::CommandLine command_line{std::string("q -w \"a  b\" \"lost group")};
    // Only finished words are logged, the quote group with its blanks collapsed; the unclosed
    // group at the end is never logged.
    const Words expected = {"raw command line: q -w \"a  b\" \"lost group", "cl part: q",
                            "cl part: -w", "cl part: \"a b\""};
    EXPECT_EQ(capture.Lines(), expected);
}

TEST(CommandLineTest, ArgumentsAreJoinedWithTrailingBlanksAndNotLogged) {
    testsupport::LogCapture capture;
    char program[] = "quillmere";
    char key[] = "-mode";
    char value[] = "fast";
    char* argv[] = {program, key, value};
    const platform::CommandLine command_line(3, argv);
    // Each argv entry is followed by one blank, the last included, so the raw text ends with a
    // blank.
    EXPECT_EQ(command_line.GetRaw(), "quillmere -mode fast ");
    EXPECT_EQ(command_line.GetParts(), Words{"quillmere"});
    EXPECT_EQ(command_line.GetOption("-mode"), "fast");
    EXPECT_TRUE(capture.Lines().empty());
}

// Out-of-range parts and absent options answer with empty strings. The key must be asked for with
// its dash.
TEST(CommandLineTest, AccessorsAnswerEmptyForWhatIsMissing) {
    const platform::CommandLine command_line{std::string("one -k v")};
    EXPECT_EQ(command_line.GetPart(0), "one");
    EXPECT_EQ(command_line.GetPart(1), "");
    EXPECT_TRUE(command_line.HasOption("-k"));
    EXPECT_FALSE(command_line.HasOption("k"));
    EXPECT_EQ(command_line.GetOption("-missing"), "");
    EXPECT_TRUE(platform::CommandLine().GetParts().empty());
}

}  // namespace
