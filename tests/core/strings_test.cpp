/*
 * Tests the text helpers: SplitString and SplitValues, the Tokenizer walk, RemoveAll and Trim.
 */
#include "core/strings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tokenizer.h"

namespace {

using Parts = std::vector<std::string>;

TEST(SplitStringTest, PartsAndPadding) {
    struct Case {
        const char* text;
        const char* delimiter;
        std::uint32_t min_count;
        Parts parts;
    };
    // Every delimiter match cuts and empty parts stay; min_count only pads with empty parts and
    // never merges, so "a,b,c" at min 2 still gives three. Matches are found left to right without
    // overlap, so "a:::b" at "::" gives "a" and ":b". An empty delimiter leaves the text whole.
    const std::vector<Case> cases = {
        {"a,,b,", ",", 0, {"a", "", "b", ""}},
        {",a", ",", 0, {"", "a"}},
        {",", ",", 0, {"", ""}},
        {"", ",", 0, {""}},
        {"", ",", 3, {"", "", ""}},
        {"abc", ",", 1, {"abc"}},
        {"a", ",", 3, {"a", "", ""}},
        {"a,b,c", ",", 2, {"a", "b", "c"}},
        {"a::b", "::", 0, {"a", "b"}},
        {"a:::b", "::", 0, {"a", ":b"}},
        {"::", "::", 0, {"", ""}},
        {"a:b", "::", 0, {"a:b"}},
        {"abc", "", 0, {"abc"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(core::SplitString(c.text, c.delimiter, c.min_count), c.parts)
            << "'" << c.text << "' at '" << c.delimiter << "' min " << c.min_count;
    }
}

TEST(SplitStringTest, ValuesAreTexts) {
    // Two parts are padded to three, all of them STRING values, and "1" still converts with
    // AsInt32.
    const std::vector<core::Value> values = core::SplitValues("1,x", ",", 3);
    ASSERT_EQ(values.size(), 3u);
    for (const core::Value& value : values) {
        EXPECT_EQ(value.type, core::Value::STRING);
    }
    EXPECT_EQ(values[0].AsInt32(), 1);
    EXPECT_EQ(values[1].ToString(), "x");
    EXPECT_EQ(values[2].ToString(), "");
}

TEST(TokenizerTest, WalkEndsAndStaysAtTheEnd) {
    const std::string text = "a;b";
    const core::Tokenizer tokenizer(text, ";");
    auto it = tokenizer.Begin();
    EXPECT_EQ(it.Get(), "a");
    it.Next();
    EXPECT_EQ(it.Get(), "b");
    EXPECT_TRUE(it != tokenizer.End());
    it.Next();
    EXPECT_TRUE(it == tokenizer.End());
    EXPECT_EQ(it.Get(), "");
    // Next at the end is allowed and stays at End, where Get gives an empty string.
    it.Next();
    EXPECT_TRUE(it == tokenizer.End());
}

TEST(TokenizerTest, IteratorsOfDifferentTokenizersDiffer) {
    const std::string text = "a;b";
    const core::Tokenizer first(text, ";");
    const core::Tokenizer second(text, ";");
    // Iterators compare equal only within one tokenizer, even over the same text.
    EXPECT_TRUE(first.Begin() != second.Begin());
    EXPECT_TRUE(first.Begin() == first.Begin());
}

TEST(RemoveAllTest, RemovesEveryOccurrenceWithoutOverlap) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"one\r\ntwo\r\n", "one\ntwo\n"},
        {"\r\r", ""},
        {"", ""},
        {"plain", "plain"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(core::RemoveAll(text, "\r"), expected);
    }
    // The first "aa" is removed, and the single "a" left cannot match.
    EXPECT_EQ(core::RemoveAll("aaa", "aa"), "a");
    EXPECT_EQ(core::RemoveAll("abc", ""), "abc");
}

TEST(TrimTest, OnlyBlanksAreTrimmed) {
    // Only spaces count as blanks; tabs and line ends at the edges stay.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"  two words  ", "two words"},
        {"\tlead ", "\tlead"},
        {"line\n ", "line\n"},
        {"   ", ""},
        {"", ""},
        {"x", "x"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(core::Trim(text), expected) << "'" << text << "'";
    }
}

}  // namespace
