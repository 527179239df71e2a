/*
 * Tests Matrix4 and Color. For matrices it covers the constants, products checked by hand, sums,
 * translation, scaling, and rotation direction on a y-down screen. It also shows that points are
 * column vectors, so the right-hand factor acts first, and that Transform divides by w. For
 * colours it covers hex parsing from C strings and std::string, null text, default alpha, and
 * ToHex with truncation and blank digits. It also covers unclamped modulate and lerp, and the
 * single hex digit helpers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "math/color.h"
#include "math/matrix4.h"

namespace {

// π/2 rounded to float, so the cosine of it is a tiny nonzero number rather than 0.
constexpr float kHalfPi = 1.5707963267948966f;

// Compares element by element within 1e-6, because a rotation by the float π/2 leaves about 4e-8
// where the exact matrix has 0.
void ExpectNear(const math::Matrix4& actual, const math::Matrix4& expected) {
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            EXPECT_NEAR(actual.m[row][column], expected.m[row][column], 1e-6f)
                << "row " << row << " column " << column;
        }
    }
}

TEST(Matrix4, ConstantsAndDefault) {
    EXPECT_EQ(math::Matrix4(), math::Matrix4::Identity);
    EXPECT_FLOAT_EQ(math::Matrix4::Identity.m[3][3], 1);
    EXPECT_FLOAT_EQ(math::Matrix4::Identity.m[0][1], 0);
    for (const auto& row : math::Matrix4::Zero.m) {
        for (float element : row) {
            EXPECT_EQ(element, 0.0f);
        }
    }
    EXPECT_FALSE(math::Matrix4::Identity == math::Matrix4::Zero);
}

TEST(Matrix4, ProductMatchesHandComputedValues) {
    const math::Matrix4 a(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
    const math::Matrix4 b(2, 0, 0, 1, 0, 3, 0, 2, 1, 0, 1, 0, 0, 0, 0, 1);
    // Worked example with row-major arguments: row 0 of a, (1, 2, 3, 4), times column 0 of b, (2,
    // 0, 1, 0), gives 2 + 3 = 5. Times column 3, (1, 2, 0, 1), it gives 1 + 4 + 4 = 9.
    const math::Matrix4 expected(5, 6, 3, 9, 17, 18, 7, 25, 29, 30, 11, 41, 41, 42, 15, 57);
    EXPECT_EQ(a * b, expected);
    EXPECT_EQ(a * math::Matrix4::Identity, a);
    EXPECT_EQ(math::Matrix4::Identity * a, a);
}

TEST(Matrix4, SumAndNegation) {
    const math::Matrix4 a(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
    EXPECT_EQ(a + -a, math::Matrix4::Zero);
    EXPECT_EQ(a + math::Matrix4::Identity,
              math::Matrix4(2, 2, 3, 4, 5, 7, 7, 8, 9, 10, 12, 12, 13, 14, 15, 17));
}

TEST(Matrix4, TranslationAndItsOppositeCancel) {
    EXPECT_EQ(math::Matrix4::Translation(3, -4, 5) * math::Matrix4::Translation(-3, 4, -5),
              math::Matrix4::Identity);
}

TEST(Matrix4, TranslationMovesPoints) {
    const math::Vector2 moved =
        math::Matrix4::Translation(10, 20, 0).Transform(math::Vector2(1, 2));
    EXPECT_FLOAT_EQ(moved.x, 11);
    EXPECT_FLOAT_EQ(moved.y, 22);
}

TEST(Matrix4, ScalingIsDiagonal) {
    const math::Vector3 p = math::Matrix4::Scaling(2, 3, 4).Transform(math::Vector3(1, 1, 1));
    EXPECT_FLOAT_EQ(p.x, 2);
    EXPECT_FLOAT_EQ(p.y, 3);
    EXPECT_FLOAT_EQ(p.z, 4);
}

TEST(Matrix4, RotationAboutZTurnsClockwiseOnScreen) {
    const math::Matrix4 rotation = math::Matrix4::Rotation(kHalfPi, 0, 0, 1);
    // m[0][1] = -1 and m[1][0] = 1. For (1, 0), x' = 0·1 − 1·0 = 0 and y' = 1·1 = 1: the matrix
    // acts on column vectors.
    ExpectNear(rotation, math::Matrix4(0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1));
    // Right of the origin turns to below it on a y-down screen.
    const math::Vector2 turned = rotation.Transform(math::Vector2(1, 0));
    EXPECT_NEAR(turned.x, 0, 1e-6f);
    EXPECT_NEAR(turned.y, 1, 1e-6f);
}

TEST(Matrix4, RotationAboutXUsesTheAxisTerms) {
    // Rows 1 and 2 give y' = −z and z' = y, so (0, 1, 0) turns to (0, 0, 1).
    ExpectNear(math::Matrix4::Rotation(kHalfPi, 1, 0, 0),
               math::Matrix4(1, 0, 0, 0, 0, 0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1));
}

TEST(Matrix4, ProductOrderDecidesWhatHappensFirst) {
    const math::Matrix4 rotation = math::Matrix4::Rotation(kHalfPi, 0, 0, 1);
    const math::Matrix4 translation = math::Matrix4::Translation(10, 0, 0);
    // Rotate (1, 0) to (0, 1), then move: (10, 1).
    const math::Vector2 rotated_first = (translation * rotation).Transform(math::Vector2(1, 0));
    EXPECT_NEAR(rotated_first.x, 10, 1e-5f);
    EXPECT_NEAR(rotated_first.y, 1, 1e-5f);
    // Move (1, 0) to (11, 0), then rotate: (0, 11).
    const math::Vector2 moved_first = (rotation * translation).Transform(math::Vector2(1, 0));
    EXPECT_NEAR(moved_first.x, 0, 1e-5f);
    EXPECT_NEAR(moved_first.y, 11, 1e-5f);
}

TEST(Matrix4, TransformDividesByW) {
    math::Matrix4 projective = math::Matrix4::Translation(2, 4, 6);
    // The bottom row becomes (1, 0, 0, 1). Worked example: (1, 0) with z = 0 maps to (3, 4, 6)
    // with w = 2, so the result is (1.5, 2, 3). (3, 0, 2) maps to (5, 4, 8) with w = 4, giving
    // (1.25, 1, 2).
    projective.m[3][0] = 1;  // w = x + 1
    const math::Vector3 p = projective.Transform3(math::Vector2(1, 0));
    EXPECT_FLOAT_EQ(p.x, 1.5f);
    EXPECT_FLOAT_EQ(p.y, 2);
    EXPECT_FLOAT_EQ(p.z, 3);
    const math::Vector3 q = projective.Transform(math::Vector3(3, 0, 2));
    EXPECT_FLOAT_EQ(q.x, 1.25f);
    EXPECT_FLOAT_EQ(q.z, 2);
}

// name only becomes the test's suffix through the lambda at the end of the instantiation.
struct HexCase {
    const char* name;
    const char* text;
    math::Color expected;
};

class ColorHexTest : public testing::TestWithParam<HexCase> {};

void ExpectColor(const math::Color& actual, const math::Color& expected) {
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

TEST_P(ColorHexTest, CStringAndStringAgree) {
    const math::Color from_c_string(GetParam().text);
    ExpectColor(from_c_string, GetParam().expected);
    // The std::string constructor must give the same colour as the C-string one, even for the
    // malformed texts.
    ExpectColor(math::Color(std::string(GetParam().text)), from_c_string);
}

// From the cases: digits are read in pairs from the start, as red, green, blue, then alpha. Fewer
// than six digits gives transparent black. A missing or incomplete alpha pair leaves alpha 1, and
// digits past eight are ignored. Any non-hex character counts as 0, so "#ff0000" reads as the
// pairs "#f", "f0" and "00", giving 15, 240 and 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, ColorHexTest,
    testing::Values(
        HexCase{"White", "ffffff", {1, 1, 1, 1}},
        HexCase{"UpperCaseWithAlpha", "FF000080", {1, 0, 0, 128 / 255.0f}},
        HexCase{"Mixed", "8040c0", {128 / 255.0f, 64 / 255.0f, 192 / 255.0f, 1}},
        HexCase{"MixedCase", "aAbBcC11", {170 / 255.0f, 187 / 255.0f, 204 / 255.0f, 17 / 255.0f}},
        HexCase{"SevenDigits", "0000007", {0, 0, 0, 1}},
        HexCase{"ExtraDigitsIgnored", "ffffff00ee", {1, 1, 1, 0}},
        HexCase{"TooShort", "abc", {0, 0, 0, 0}}, HexCase{"FiveDigits", "fffff", {0, 0, 0, 0}},
        HexCase{"Empty", "", {0, 0, 0, 0}},
        HexCase{"NonDigitsAreZero", "zz10gg", {0, 16 / 255.0f, 0, 1}},
        HexCase{"PrefixShiftsPairs", "#ff0000", {15 / 255.0f, 240 / 255.0f, 0, 1}}),
    [](const testing::TestParamInfo<HexCase>& info) { return std::string(info.param.name); });

TEST(Color, NullTextIsTransparentBlack) {
    ExpectColor(math::Color(static_cast<const char*>(nullptr)), {0, 0, 0, 0});
}

TEST(Color, ConstructorsDefaultAlpha) {
    // The default is all zeros, alpha included. The three-channel constructor alone sets alpha to
    // 1.
    ExpectColor(math::Color(), {0, 0, 0, 0});
    EXPECT_FLOAT_EQ(math::Color(0.1f, 0.2f, 0.3f).a, 1);
}

TEST(Color, ToHexWritesLowerCaseAndTruncates) {
    // 0.5 × 255 = 127.5 truncates to 127, giving "7f".
    EXPECT_EQ(math::Color(1, 0.5f, 0, 1).ToHex(), "ff7f00ff");
    EXPECT_EQ(math::Color("12abCDef").ToHex(), "12abcdef");
}

// Each channel's byte is 255 times it, truncated, written as its quotient
// and remainder by 16 under the C rules: outside 0..1 a digit outside 0..15
// is a blank. Values no int holds, and NaN, convert without undefined
// behaviour.
TEST(Color, ToHexBlanksDigitsOutsideZeroToFifteen) {
    struct Case {
        float channel;
        const char* digits;
    };
    const Case cases[] = {
        {1.2f, " 2"},     // 306: 19 and 2
        {2.0f, " e"},     // 510: 31 and 14
        {-0.5f, "  "},    // -127: -7 and -15
        {-0.01f, "0 "},   // -2: 0 and -2
        {-0.001f, "00"},  // truncates to 0
        {1e30f, " 0"},    // far beyond an int; a multiple of 16
        {-1e30f, " 0"},  {NAN, "00"}, {INFINITY, "00"}, {-INFINITY, "00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        // The fixed channels give the rest of the string: 0 is "00", 0.5 is "7f" and 1 is "ff".
        // The channel under test is placed first in red and then in alpha.
        EXPECT_EQ(math::Color(c.channel, 0, 0.5f, 1).ToHex(), std::string(c.digits) + "007fff");
        EXPECT_EQ(math::Color(0, 0, 0, c.channel).ToHex(), "000000" + std::string(c.digits));
    }
}

TEST(Color, ModulateAndLerp) {
    math::Color color(1, 0.5f, 0.25f, 0.5f);
    // Modulation multiplies channel by channel without clamping: blue 0.25 × 2 is 0.5.
    color *= math::Color(0.5f, 0.5f, 2, 0);
    ExpectColor(color, {0.5f, 0.25f, 0.5f, 0});
    const math::Color from(0, 0, 0, 1);
    const math::Color to(1, 0.5f, 0.2f, 0);
    ExpectColor(math::Color::Lerp(from, to, 0.5f), {0.5f, 0.25f, 0.1f, 0.5f});
    // Lerp does not clamp t. At t = 2, alpha is 1 + 2·(0 − 1) = −1.
    ExpectColor(math::Color::Lerp(from, to, 2), {2, 1, 0.4f, -1});
}

// HexDigitValue takes either case and gives 0 for a non-digit. HexDigit gives a space for any
// value outside 0..15, which is where ToHex's blanks come from.
TEST(HexDigits, ValuesAndDigits) {
    EXPECT_EQ(math::HexDigitValue('0'), 0);
    EXPECT_EQ(math::HexDigitValue('9'), 9);
    EXPECT_EQ(math::HexDigitValue('a'), 10);
    EXPECT_EQ(math::HexDigitValue('F'), 15);
    EXPECT_EQ(math::HexDigitValue('g'), 0);
    EXPECT_EQ(math::HexDigit(0), '0');
    EXPECT_EQ(math::HexDigit(9), '9');
    EXPECT_EQ(math::HexDigit(10), 'a');
    EXPECT_EQ(math::HexDigit(15), 'f');
    EXPECT_EQ(math::HexDigit(16), ' ');
    EXPECT_EQ(math::HexDigit(-1), ' ');
}

}  // namespace
