/*
 * Converts between texts and numbers or booleans without reporting errors. Integers are read
 * through ReadNumber and floats through strtod_l, both in the "C" conventions. Output goes through
 * to_string, to_chars and WriteFloating.
 */
#include "core/text_convert.h"

#include <locale.h>
#include <array>
#include <charconv>
#include <cstdlib>

#include "core/stream_number.h"

namespace core {

namespace {

// The "C" conventions for the C library's number reading, whatever the
// process locale says.
locale_t ClassicCLocale() {
    // Built once on the first call and never freed, so every later parse reuses it.
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return classic;
}

std::string TwoDigits(std::uint32_t value) {
    const std::string digits = std::to_string(value);
    // Pads only single digits: 5 gives "05", 123 stays "123".
    return value <= 9 ? "0" + digits : digits;
}

}  // namespace

bool ParseBool(const std::string& text) {
    return text == "true" || text == "yes" || text == "1";
}

std::string BoolToString(bool value) {
    return value ? "true" : "false";
}

float ParseFloat(const std::string& text) {
    // strtod_l uses the "C" decimal point whatever the process locale says; text with no number
    // gives 0, and the double is then narrowed to float.
    return static_cast<float>(strtod_l(text.c_str(), nullptr, ClassicCLocale()));
}

std::int32_t ParseInt(const std::string& text) {
    return ReadNumber<std::int32_t>(text);
}

std::uint32_t ParseUInt(const std::string& text) {
    return ReadNumber<std::uint32_t>(text);
}

std::uint32_t ParseHex(const std::string& text) {
    return ReadNumber<std::uint32_t>(text, std::ios_base::hex);
}

std::string IntToString(std::uint32_t value) {
    return std::to_string(value);
}

std::string IntToHex(std::uint32_t value) {
    // Eight characters fit the largest value, ffffffff, so to_chars always has room; written.ptr
    // marks where the digits end.
    std::array<char, 2 * sizeof value> digits;
    const std::to_chars_result written =
        std::to_chars(digits.data(), digits.data() + digits.size(), value, 16);
    return std::string(digits.data(), written.ptr);
}

std::string FloatToString(float value) {
    return WriteFloating(value);
}

std::string FormatTime(std::uint32_t seconds) {
    // Hours do not wrap: 90061 seconds gives "25:01:01".
    return TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds / 60 % 60) + ":" +
           TwoDigits(seconds % 60);
}

}  // namespace core
