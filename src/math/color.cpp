#include "math/color.h"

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

// Scales a channel to a byte. Out-of-range channels saturate instead of
// wrapping, so an over-bright 1.2 stays full rather than turning dark.
int ChannelByte(float channel) {
    if (!(channel > 0.0f)) {
        return 0;
    }
    if (channel >= 1.0f) {
        return 255;
    }
    return static_cast<int>(channel * 255.0f);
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
    std::string text;
    for (float channel : {r, g, b, a}) {
        const int byte = ChannelByte(channel);
        text += HexDigit(byte / 16);
        text += HexDigit(byte % 16);
    }
    return text;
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
