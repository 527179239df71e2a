/*
 * Tests parsing bools, decimal and hex integers and floats from the start of a text, printing
 * numbers back, formatting a count of seconds as hours, minutes and seconds, and keeping all of it
 * independent of the global C++ locale.
 */
#include "core/text_convert.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <locale>
#include <string>
#include <vector>

#include "core/value.h"

namespace {

TEST(ParseBoolTest, WordTableIsExactAndSharedWithValues) {
    // Only the exact lower-case words and digits listed are read; changed case, a leading blank or
    // an empty text gives false.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"true", true}, {"false", false}, {"yes", true},    {"no", false},
        {"1", true},    {"0", false},     {"True", false},  {"TRUE", false},
        {"Yes", false}, {"2", false},     {" true", false}, {"", false},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(core::ParseBool(text), expected) << "'" << text << "'";
        // Value::AsBool gives the same answer for each text.
        EXPECT_EQ(core::Value(text).AsBool(), expected) << "'" << text << "'";
    }
    EXPECT_EQ(core::BoolToString(true), "true");
    EXPECT_EQ(core::BoolToString(false), "false");
}

TEST(ParseIntTest, LeadingDecimalNumber) {
    // Leading whitespace and one sign are skipped and digits are read up to the first other
    // character; a number outside the int32 range gives 0 rather than being clamped. The minimum
    // is written as -2147483647 - 1 because 2147483648 alone does not fit an int literal.
    const std::vector<std::pair<std::string, std::int32_t>> cases = {
        {"12ab", 12},
        {"abc", 0},
        {"", 0},
        {" -7", -7},
        {"+5", 5},
        {"\t3", 3},
        {"1.9", 1},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", 0},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(core::ParseInt(text), expected) << "'" << text << "'";
    }
}

TEST(ParseUIntTest, LeadingDecimalNumber) {
    // One past the uint32 maximum also gives 0.
    const std::vector<std::pair<std::string, std::uint32_t>> cases = {
        {" 7", 7u}, {"4294967295", 4294967295u}, {"4294967296", 0u}, {"x1", 0u}, {"", 0u},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(core::ParseUInt(text), expected) << "'" << text << "'";
    }
}

TEST(ParseHexTest, LeadingHexadecimalNumber) {
    // An optional 0x or 0X prefix and digits of either case are accepted, and a value past 32 bits
    // gives 0; " a1z" reads 0xA1 after skipping the blank and stopping at z.
    const std::vector<std::pair<std::string, std::uint32_t>> cases = {
        {"ff", 255u},      {"FF", 255u}, {"0x1F", 31u}, {"0X10", 16u},   {"ffffffff", 0xFFFFFFFFu},
        {"100000000", 0u}, {"g", 0u},    {"", 0u},      {" a1z", 0xA1u},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(core::ParseHex(text), expected) << "'" << text << "'";
    }
}

TEST(ParseFloatTest, LeadingDecimalNumber) {
    // Exponents are read and trailing text is ignored.
    const std::vector<std::pair<std::string, float>> cases = {
        {"0.25", 0.25f},  {"  1.5", 1.5f}, {"\n-3", -3.0f}, {"2.5e2", 250.0f},
        {"1.5abc", 1.5f}, {".5", 0.5f},    {"abc", 0.0f},   {"", 0.0f},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(core::ParseFloat(text), expected) << "'" << text << "'";
    }
}

TEST(NumberToTextTest, IntegersHexAndFloats) {
    EXPECT_EQ(core::IntToString(0), "0");
    EXPECT_EQ(core::IntToString(4294967295u), "4294967295");
    // The argument is unsigned, so -1 cast to uint32 prints as the 32-bit maximum.
    EXPECT_EQ(core::IntToString(static_cast<std::uint32_t>(-1)), "4294967295");

    const std::vector<std::pair<std::uint32_t, std::string>> hex = {
        {255u, "ff"}, {0u, "0"}, {16u, "10"}, {0xFFFFFFFFu, "ffffffff"}, {0xABCu, "abc"},
    };
    for (const auto& [value, text] : hex) {
        EXPECT_EQ(core::IntToHex(value), text);
    }

    // The expected texts keep six significant digits and switch to exponent form for very small or
    // large values, as 1e-05 and 1.23457e+06 show.
    const std::vector<std::pair<float, std::string>> floats = {
        {0.5f, "0.5"},       {3.0f, "3"},      {-2.25f, "-2.25"},
        {0.0001f, "0.0001"}, {1e-5f, "1e-05"}, {1234567.0f, "1.23457e+06"},
    };
    for (const auto& [value, text] : floats) {
        EXPECT_EQ(core::FloatToString(value), text);
    }
}

TEST(FormatTimeTest, HoursMinutesSeconds) {
    // Hours are not limited to two digits: 360000 seconds is 100 hours, and 3661 is one hour, one
    // minute and one second.
    const std::vector<std::pair<std::uint32_t, std::string>> cases = {
        {0u, "00:00:00"},    {59u, "00:00:59"},    {600u, "00:10:00"},
        {3661u, "01:01:01"}, {35999u, "09:59:59"}, {360000u, "100:00:00"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(core::FormatTime(seconds), text) << seconds;
    }
}

// A process-wide locale with a decimal comma and digit grouping, as a
// player's system might install; numbers must still read and print the same.
class CommaLocaleTest : public ::testing::Test {
protected:
    struct CommaPunct : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };

    void SetUp() override {
        // The new locale takes over the facet; the previous global locale is kept so TearDown can
        // restore it.
        previous_ = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    }
    void TearDown() override { std::locale::global(previous_); }

private:
    std::locale previous_;
};

TEST_F(CommaLocaleTest, NumbersKeepTheirMeaning) {
    EXPECT_EQ(core::FloatToString(1.5f), "1.5");
    EXPECT_EQ(core::Value(1234.5).ToString(), "1234.5");
    EXPECT_EQ(core::Value(std::string("1.5")).AsFloat(), 1.5f);
    // "1.234" reads as 1, so the locale's "." thousands separator is not applied.
    EXPECT_EQ(core::ParseInt("1.234"), 1);
    EXPECT_EQ(core::ParseFloat("2.5"), 2.5f);
}

}  // namespace
