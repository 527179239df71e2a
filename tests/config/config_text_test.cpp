#include "config/config_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Settings = std::vector<std::pair<std::string, std::string>>;

TEST(ConfigTextTest, LinesBecomeSettings) {
    struct Case {
        const char* what;
        std::string text;
        Settings settings;
        int malformed;
    };
    const Case cases[] = {
        {"blanks, tab, quotes and CR around", "  key\t=  \"value\"  \r", {{"key", "value"}}, 0},
        {"comment", "#key = 1", {}, 0},
        {"indented comment holding =", " \t# key = 1", {}, 0},
        {"hash inside the value", "key = a#b", {{"key", "a#b"}}, 0},
        {"= inside the value", "key = a=b = c ", {{"key", "a=b = c"}}, 0},
        {"empty key", "= value", {}, 1},
        {"no =", "just words", {}, 1},
        {"blank and CR-only lines", "\n  \n\r\n\t\r", {}, 0},
        {"CR LF line ends", "a=1\r\nb = 2\r\n", {{"a", "1"}, {"b", "2"}}, 0},
        {"duplicates kept in order", "a=1\na=2", {{"a", "1"}, {"a", "2"}}, 0},
        {"opening quote only", "key = \"open", {{"key", "open"}}, 0},
        {"inner quotes stay", "key = say \"hi\" now", {{"key", "say \"hi\" now"}}, 0},
        {"a lone quote", "key = \"", {{"key", ""}}, 0},
        {"empty value", "key =", {{"key", ""}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        core::ConfigText parsed = core::ParseConfigText(c.text);
        EXPECT_EQ(parsed.settings, c.settings);
        EXPECT_EQ(parsed.malformed_lines, c.malformed);
    }
}

}  // namespace
