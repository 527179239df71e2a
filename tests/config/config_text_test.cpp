/*
 * Checks how core::ParseConfigText turns text into settings: each case pairs a text with the exact
 * settings it must yield, covering blanks, quotes, comments, line ends, empty keys and duplicates.
 */
#include "config/config_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ConfigTextTest, LinesBecomeSettings) {
    struct Case {
        const char* what;
        std::string text;
        core::ConfigSettings settings;
    };
    const Case cases[] = {
        {"blanks, tab, quotes and CR around", "  key\t=  \"value\"  \r", {{"key", "value"}}},
        {"comment", "#key = 1", {}},
        {"indented comment holding =", " \t# key = 1", {}},
        {"hash inside the value", "key = a#b", {{"key", "a#b"}}},
        {"= inside the value", "key = a=b = c ", {{"key", "a=b = c"}}},
        {"empty key", "= value", {}},
        {"no =", "just words", {}},
        {"blank and CR-only lines", "\n  \n\r\n\t\r", {}},
        {"CR LF line ends", "a=1\r\nb = 2\r\n", {{"a", "1"}, {"b", "2"}}},
        {"duplicates kept in order", "a=1\na=2", {{"a", "1"}, {"a", "2"}}},
        {"opening quote only", "key = \"open", {{"key", "open"}}},
        {"inner quotes stay", "key = say \"hi\" now", {{"key", "say \"hi\" now"}}},
        {"a lone quote", "key = \"", {{"key", ""}}},
        {"empty value", "key =", {{"key", ""}}},
    };
    for (const Case& c : cases) {
        // Every case shares the one EXPECT_EQ below, so the trace names the case in any failure.
        SCOPED_TRACE(c.what);
        // Each case's settings are compared whole with the parser's result, so an empty {} means
        // the text must yield no setting at all.
        EXPECT_EQ(core::ParseConfigText(c.text), c.settings);
    }
}

}  // namespace
