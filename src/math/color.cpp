#include "math/color.h"

#include <cmath>
#include <cstring>

namespace math {

namespace {

float HexPair(const char* text) {
    return static_cast<float>(HexDigitValue(text[0]) * 16 + HexDigitValue(text[1])) / 255.0f;
}

Color ParseHex(const char* text, size_t length) {
    if (length <= 5) {
        return Color();
    }
    const float alpha = length > 7 ? HexPair(text + 6) : 1.0f;
    return Color(HexPair(text), HexPair(text + 2), HexPair(text + 4), alpha);
}

// A digit of ToHex, worked out in double: a blank where the value falls
// outside 0..15.
char DigitOf(double value) {
    return value >= 0.0 && value <= 15.0 ? HexDigit(static_cast<int>(value)) : ' ';
}

// The channel times 255, truncated toward zero, as quotient and remainder by
// 16 with the C rules. Worked in double, where any float times 255 is exact,
// so a channel too large for an int needs no undefined conversion; NaN and
// infinities have no value and count as 0, as in the device's colour packing.
std::string ChannelDigits(float channel) {
    double scaled = std::trunc(static_cast<double>(channel) * 255.0);
    if (!std::isfinite(scaled)) {
        scaled = 0.0;
    }
    return {DigitOf(std::trunc(scaled / 16.0)), DigitOf(std::fmod(scaled, 16.0))};
}

}  // namespace

Color::Color(const char* hex) : Color(hex == nullptr ? Color() : ParseHex(hex, std::strlen(hex))) {}

Color::Color(const std::string& hex) : Color(ParseHex(hex.c_str(), hex.size())) {}

Color& Color::operator*=(const Color& other) {
    r *= other.r;
    g *= other.g;
    b *= other.b;
    a *= other.a;
    return *this;
}

Color Color::Lerp(const Color& from, const Color& to, float t) {
    return Color(from.r + t * (to.r - from.r), from.g + t * (to.g - from.g),
                 from.b + t * (to.b - from.b), from.a + t * (to.a - from.a));
}

std::string Color::ToHex() const {
    return ChannelDigits(r) + ChannelDigits(g) + ChannelDigits(b) + ChannelDigits(a);
}

int HexDigitValue(char c) {
    if (c >= '1' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return 0;
}

char HexDigit(int value) {
    if (value >= 0 && value <= 9) {
        return static_cast<char>('0' + value);
    }
    if (value >= 10 && value <= 15) {
        return static_cast<char>('a' + value - 10);
    }
    return ' ';
}

}  // namespace math
