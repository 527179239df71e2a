#pragma once

#include <string>

namespace math {

// An RGBA colour, each channel nominally 0..1. Colours combine by
// component-wise multiplication.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    // Transparent black.
    constexpr Color() = default;
    constexpr Color(float red, float green, float blue) : r(red), g(green), b(blue), a(1.0f) {}
    constexpr Color(float red, float green, float blue, float alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    // Hexadecimal "rrggbb" or "rrggbbaa" without a prefix; alpha defaults to 1.
    // Text shorter than six digits, or none at all, gives transparent black;
    // a character that is not a hex digit counts as 0.
    explicit Color(const char* hex);
    explicit Color(const std::string& hex);

    Color& operator*=(const Color& other);

    // a + t * (b - a) per channel; t is not clamped.
    static Color Lerp(const Color& from, const Color& to, float t);

    // Eight lower-case hex characters "rrggbbaa", two a channel: the channel
    // times 255, truncated toward zero, divided by 16 and its remainder.
    // Outside 0..1 a digit that falls outside 0..15 is a blank (1.2 gives
    // " 2", -0.5 gives "  "); NaN and infinities give "00".
    std::string ToHex() const;
};

// The value of a hex digit in either case; any other character is 0.
int HexDigitValue(char c);
// The lower-case digit of 0..15; any other value gives a blank.
char HexDigit(int value);

}  // namespace math
