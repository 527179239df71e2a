/*
 * Pins down how core::Value stores one tagged value and reads it back. Every number shares one
 * block of bytes that each reader reinterprets at its own width, while text lives in a separate
 * string that readers parse. Table-driven tests walk each constructor through every reader, then
 * cover printing, type names, assignment that rewrites only the assigned width, Clear, copies,
 * equality, ordered comparison that converts the right operand to the left tag, and ConvertTo. The
 * helpers build values with arbitrary tags and compare floating results by bit pattern, so
 * reinterpreted bytes can be checked exactly.
 */
#include "core/value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using core::Value;

// Copies the float's bytes into an integer of the same size, the defined way to read a bit
// pattern, so two results match only when every bit matches; 1.0f gives 1065353216.
std::uint32_t Bits(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The same for double; a float read as eight bytes shows up here with its four bytes in the low
// half, which is why the float 1 row expects Bits(1.0f) widened.
std::uint64_t Bits(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Builds a value whose tag no constructor sets, such as INT8 or numbers outside the enum like 11
// and -1, leaving bytes and text as a default Value has them.
Value WithTag(std::int32_t tag) {
    Value value;
    value.type = static_cast<Value::Type>(tag);
    return value;
}

// What every reader gives for one stored value. Floating readers are compared
// by bit pattern, since other tags are reinterpreted rather than converted.
struct ReadCase {
    const char* label;
    Value value;
    const char* type_name;
    std::string text;
    bool as_bool;
    std::int16_t as_int16;
    std::int32_t as_int32;
    std::uint8_t as_uint8;
    std::uint16_t as_uint16;
    std::uint32_t as_uint32;
    // Bit patterns rather than floats, so a reinterpreted integer such as 0xFFFE compares exactly
    // instead of as a tiny denormal.
    std::uint32_t float_bits;
    std::uint64_t double_bits;
};

TEST(ValueTest, EveryReaderOfEveryKindOfValue) {
    // Text rows are parsed instead: leading blanks are skipped and trailing letters ignored, so '
    // 12ab' reads 12; '70000' fits no 16-bit reader and gives 0 there rather than its low bytes;
    // AsUInt8 returns the first character's code, 53 for '5'; AsBool does not follow the number,
    // since '5' is false and 'yes' true; and uint8 65 prints as the character A.
    const std::vector<ReadCase> cases = {
        {"unset", Value(), "UNSET", "", false, 0, 0, 0, 0, 0, 0, 0},
        {"bool true", Value(true), "BOOL", "true", true, 1, 1, 1, 1, 1, 1, 1},
        {"bool false", Value(false), "BOOL", "false", false, 0, 0, 0, 0, 0, 0, 0},
        {"int16 -2", Value(static_cast<short>(-2)), "INT16", "-2", true, -2, 0xFFFE, 0xFE, 0xFFFE,
         0xFFFE, 0xFFFE, 0xFFFE},
        {"int32 1000000", Value(1000000), "INT32", "1000000", true, 0x4240, 1000000, 0x40, 0x4240,
         1000000, 1000000, 1000000},
        {"int32 -1", Value(-1), "INT32", "-1", true, -1, -1, 0xFF, 0xFFFF, 0xFFFFFFFF, 0xFFFFFFFF,
         0xFFFFFFFF},
        {"uint8 65", Value(static_cast<unsigned char>(65)), "UINT8", "A", true, 65, 65, 65, 65, 65,
         65, 65},
        {"uint16 513", Value(static_cast<unsigned short>(513)), "UINT16", "513", true, 513, 513, 1,
         513, 513, 513, 513},
        {"uint32 max", Value(4294967295u), "UINT32", "4294967295", true, -1, -1, 0xFF, 0xFFFF,
         0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF},
        {"float 1", Value(1.0f), "FLOAT", "1", false, 0, 1065353216, 0, 0, 1065353216, Bits(1.0f),
         Bits(1.0f)},
        {"double 0.5", Value(0.5), "DOUBLE", "0.5", false, 0, 0, 0, 0, 0, 0, Bits(0.5)},
        {"text 5", Value(std::string("5")), "STRING", "5", false, 5, 5, 53, 5, 5, Bits(5.0f),
         Bits(5.0)},
        {"text 0.25", Value(std::string("0.25")), "STRING", "0.25", false, 0, 0, '0', 0, 0,
         Bits(0.25f), Bits(0.25)},
        {"text yes", Value(std::string("yes")), "STRING", "yes", true, 0, 0, 'y', 0, 0, 0, 0},
        {"blank then digits and letters", Value(std::string(" 12ab")), "STRING", " 12ab", false, 12,
         12, '1', 12, 12, Bits(12.0f), Bits(12.0)},
        {"text too big for 16 bits", Value(std::string("70000")), "STRING", "70000", false, 0,
         70000, '7', 0, 70000, Bits(70000.0f), Bits(70000.0)},
        {"empty text", Value(std::string()), "STRING", "", false, 0, 0, 0, 0, 0, 0, 0},
    };
    // SCOPED_TRACE labels every failure with its row, since one row checks ten readers.
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.value.TypeName(), c.type_name);
        EXPECT_EQ(c.value.ToString(), c.text);
        EXPECT_EQ(c.value.AsBool(), c.as_bool);
        EXPECT_EQ(c.value.AsInt16(), c.as_int16);
        EXPECT_EQ(c.value.AsInt32(), c.as_int32);
        EXPECT_EQ(c.value.AsUInt8(), c.as_uint8);
        EXPECT_EQ(c.value.AsUInt16(), c.as_uint16);
        EXPECT_EQ(c.value.AsUInt32(), c.as_uint32);
        EXPECT_EQ(Bits(c.value.AsFloat()), c.float_bits);
        EXPECT_EQ(Bits(c.value.AsDouble()), c.double_bits);
    }
}

// Floats and doubles print with six significant digits and switch to exponent form for large or
// small magnitudes, so 1234567 becomes 1.23457e+06; tags with no printer, INT8 and 11, print as
// empty text.
TEST(ValueTest, ToStringOfFloatingNumbersAndUnprintableTags) {
    const std::vector<std::pair<Value, std::string>> cases = {
        {Value(1234567.0f), "1.23457e+06"}, {Value(1e-5), "1e-05"},
        {Value(-2.25f), "-2.25"},           {Value(0.1), "0.1"},
        {WithTag(Value::INT8), ""},         {WithTag(11), ""},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(value.ToString(), text) << value.TypeName();
    }
}

// TypeName looks the tag up in a table; 11 past its end and -1 before its start both fall back to
// the name UNSET, while INT8 has its own entry even though nothing prints it.
TEST(ValueTest, TagsOutsideTheTableAreNamedUnset) {
    EXPECT_EQ(WithTag(11).TypeName(), "UNSET");
    EXPECT_EQ(WithTag(-1).TypeName(), "UNSET");
    EXPECT_EQ(WithTag(Value::INT8).TypeName(), "INT8");
}

// A const char* converts to bool by a standard conversion, which overload resolution would
// otherwise prefer to building a std::string, so construction and assignment from a literal must
// both land on STRING.
TEST(ValueTest, StringLiteralsMakeTextsNotBooleans) {
    Value constructed("abc");
    EXPECT_EQ(constructed.type, Value::STRING);
    EXPECT_EQ(constructed.text, "abc");

    Value assigned(7);
    assigned = "def";
    EXPECT_EQ(assigned.type, Value::STRING);
    EXPECT_EQ(assigned.ToString(), "def");
    // The old int32 7 is gone from view: AsInt32 now parses 'def' and gets 0.
    EXPECT_EQ(assigned.AsInt32(), 0);
}

// Assignment writes only as many bytes as the new type holds. Worked: 0x12345678 with a short 1
// written over its low two bytes reads back through AsInt32 as 0x12340001.
TEST(ValueTest, AssigningANumberRewritesOnlyItsOwnBytes) {
    Value value(0x12345678);
    value = static_cast<short>(1);
    EXPECT_EQ(value.type, Value::INT16);
    EXPECT_EQ(value.AsInt16(), 1);
    EXPECT_EQ(value.AsInt32(), 0x12340001);

    // A bool writes one byte, the 0x01 already there, so the int32 view still reads 0x12340001.
    value = true;
    EXPECT_EQ(value.type, Value::BOOL);
    EXPECT_EQ(value.AsInt32(), 0x12340001);

    value = 2.0;
    EXPECT_EQ(value.type, Value::DOUBLE);
    EXPECT_EQ(value.AsDouble(), 2.0);
}

// Clear empties the text as well as zeroing the bytes, so neither a text reader nor a number
// reader sees the old content.
TEST(ValueTest, ClearReturnsToAnEmptyUnsetValue) {
    Value text(std::string("words"));
    text.Clear();
    EXPECT_EQ(text.type, Value::UNSET);
    EXPECT_EQ(text.text, "");
    EXPECT_EQ(text.ToString(), "");

    Value number(2.5);
    number.Clear();
    EXPECT_EQ(number.type, Value::UNSET);
    EXPECT_EQ(number.AsDouble(), 0.0);
}

// Copy construction and copy assignment both carry the tag, the numeric bytes and the text; the
// copied text '12' is still parsed by AsInt32.
TEST(ValueTest, CopiesCarryTagBytesAndText) {
    Value original(std::string("12"));
    Value copy(original);
    EXPECT_EQ(copy.type, Value::STRING);
    EXPECT_EQ(copy.AsInt32(), 12);

    Value assigned;
    assigned = Value(-3);
    EXPECT_EQ(assigned.type, Value::INT32);
    EXPECT_EQ(assigned.AsInt32(), -3);
}

// Equality needs equal tags and then compares only the stored width. Worked: 0x10001 overwritten
// by short 1 keeps 0x0001 above the low two bytes, yet still equals a fresh int16 1.
TEST(ValueTest, Equality) {
    Value int16_with_high_bytes(0x10001);
    int16_with_high_bytes = static_cast<short>(1);
    const float nan = std::numeric_limits<float>::quiet_NaN();

    struct Case {
        const char* label;
        Value left;
        Value right;
        bool equal;
    };
    // Equal-looking values with different tags, such as 3 and 3u or 5 and '5', are unequal; NaN
    // differs from itself; UNSET and INT8 have no comparison, so even two of them compare unequal.
    const std::vector<Case> cases = {
        {"same int32", Value(3), Value(3), true},
        {"different int32", Value(3), Value(4), false},
        {"int32 against uint32", Value(3), Value(3u), false},
        {"int16 by its 16 bits only", int16_with_high_bytes, Value(static_cast<short>(1)), true},
        {"same bool", Value(true), Value(true), true},
        {"different bool", Value(true), Value(false), false},
        {"same float", Value(0.5f), Value(0.5f), true},
        {"float against double", Value(0.5f), Value(0.5), false},
        {"float nan", Value(nan), Value(nan), false},
        {"same double", Value(0.25), Value(0.25), true},
        {"same text", Value("a"), Value("a"), true},
        {"different text", Value("a"), Value("b"), false},
        {"number against its text", Value(5), Value("5"), false},
        {"two unset", Value(), Value(), false},
        {"two int8", WithTag(Value::INT8), WithTag(Value::INT8), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.left == c.right, c.equal) << c.label;
    }
}

// The right operand is read through the left's tag. Worked: 3 < '10' parses '10' as 10, so less is
// true; '3' against 10 prints 10 as '10', and '3' sorts after '10' byte by byte, so greater is
// true.
TEST(ValueTest, OrderedComparisonConvertsTheRightOperandToTheLeftTag) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* label;
        Value left;
        Value right;
        bool less;
        bool less_equal;
        bool greater;
        bool greater_equal;
    };
    // Unsigned tags compare as unsigned, so 4294967295u is above 1u; texts compare as unsigned
    // bytes with a shorter prefix first, so 0xFF ranks above 'a'; an unset right operand reads as
    // 0.
    const std::vector<Case> cases = {
        {"int32 against text parsed as int32", Value(3), Value("10"), true, true, false, false},
        {"text against int32 printed as text", Value("3"), Value(10), false, false, true, true},
        {"double against text", Value(1.5), Value("2.5"), true, true, false, false},
        {"signed int32", Value(-1), Value(1), true, true, false, false},
        {"signed int16", Value(static_cast<short>(-1)), Value(static_cast<short>(1)), true, true,
         false, false},
        {"unsigned uint32", Value(4294967295u), Value(1u), false, false, true, true},
        {"unsigned uint16", Value(static_cast<unsigned short>(65535)),
         Value(static_cast<unsigned short>(1)), false, false, true, true},
        {"unsigned uint8", Value(static_cast<unsigned char>(200)),
         Value(static_cast<unsigned char>(100)), false, false, true, true},
        {"bool", Value(false), Value(true), true, true, false, false},
        {"equal floats", Value(0.5f), Value(0.5f), false, true, false, true},
        {"nan is unordered", Value(nan), Value(1.0f), false, false, false, false},
        {"texts by bytes", Value("abc"), Value("abd"), true, true, false, false},
        {"shorter text first", Value("ab"), Value("abc"), true, true, false, false},
        {"text bytes are unsigned", Value("\xff"), Value("a"), false, false, true, true},
        {"equal texts", Value("x"), Value("x"), false, true, false, true},
        // The double's low bytes read as an int32 are zero: reinterpreted, not converted.
        {"int32 against double", Value(5), Value(5.0), false, false, true, true},
        {"int32 against unset", Value(5), Value(), false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.left < c.right, c.less);
        EXPECT_EQ(c.left <= c.right, c.less_equal);
        EXPECT_EQ(c.left > c.right, c.greater);
        EXPECT_EQ(c.left >= c.right, c.greater_equal);
    }
}

// Every ordered operator throws when the left tag is UNSET, INT8 or out of range, whatever the
// right one is; equality with such tags returns false instead, as the Equality test shows.
TEST(ValueTest, OrderedComparisonWithAnUnorderableLeftOperandThrows) {
    const std::vector<std::function<bool(const Value&, const Value&)>> comparisons = {
        [](const Value& l, const Value& r) { return l < r; },
        [](const Value& l, const Value& r) { return l <= r; },
        [](const Value& l, const Value& r) { return l > r; },
        [](const Value& l, const Value& r) { return l >= r; },
    };
    const std::vector<Value> lefts = {Value(), WithTag(Value::INT8), WithTag(11), WithTag(-1)};
    const std::vector<Value> rights = {Value(1), Value(), WithTag(Value::INT8), WithTag(11)};
    for (const Value& left : lefts) {
        for (const Value& right : rights) {
            for (const auto& compare : comparisons) {
                SCOPED_TRACE(std::to_string(left.type) + " against " + std::to_string(right.type));
                // The throw is a const char*, so only a catch of that exact type sees it; any
                // other exception escapes and fails the test.
                try {
                    compare(left, right);
                    ADD_FAILURE() << "no exception";
                } catch (const char* message) {
                    EXPECT_STREQ(message, "wrong Value::type");
                }
            }
        }
    }
}

// Text parses into numbers, with 'abc' giving 0 and UINT8 taking the first character's code; BOOL
// from text is numeric, so '1' is true and 'yes' false, unlike AsBool. Numbers keep their low
// bytes: 70000 is 0x11170, so INT16 keeps 0x1170 = 4464, and double 0.25 to FLOAT keeps its zero
// low four bytes and prints 0.
TEST(ValueTest, ConvertTo) {
    struct Case {
        const char* label;
        Value value;
        Value::Type target;
        std::string text;
        std::int32_t as_int32;
    };
    const std::vector<Case> cases = {
        {"text to int32", Value("42"), Value::INT32, "42", 42},
        {"text without a number to int32", Value("abc"), Value::INT32, "0", 0},
        {"text to uint8 takes the first character", Value("5"), Value::UINT8, "5", 53},
        {"text to bool is numeric", Value("1"), Value::BOOL, "true", 1},
        {"word to bool is not a number", Value("yes"), Value::BOOL, "false", 0},
        {"int32 to text", Value(-42), Value::STRING, "-42", -42},
        {"float to text", Value(0.5f), Value::STRING, "0.5", 0},
        {"int32 to int16 keeps the low bytes", Value(70000), Value::INT16, "4464", 4464},
        {"double to float takes the leading bytes", Value(0.25), Value::FLOAT, "0", 0},
        {"same tag", Value(7), Value::INT32, "7", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Value value = c.value;
        value.ConvertTo(c.target);
        EXPECT_EQ(value.type, c.target);
        EXPECT_EQ(value.ToString(), c.text);
        EXPECT_EQ(value.AsInt32(), c.as_int32);
    }
}

// UNSET and INT8 as targets only change the tag; the bytes of 7 survive and AsInt32 still reads
// them.
TEST(ValueTest, ConvertToUnsetOrInt8KeepsTheContent) {
    Value value(7);
    value.ConvertTo(Value::UNSET);
    EXPECT_EQ(value.type, Value::UNSET);
    EXPECT_EQ(value.AsInt32(), 7);

    value.ConvertTo(Value::INT8);
    EXPECT_EQ(value.type, Value::INT8);
    EXPECT_EQ(value.AsInt32(), 7);
}

}  // namespace
