/*
 * Parses the integer attributes of the level files. LeadingNumber skips blanks and a plus sign and
 * reads the leading decimal as 64 bits. It gives 0 for text without a number and nothing when the
 * number overflows. ReadInRange adds the absent case and logs values outside the field's range,
 * and the field readers assign only when it succeeds. The clamped reader instead turns any failure
 * into the nearer end of the unsigned range.
 */
#include "lumo/level_numbers.h"

#include <tinyxml.h>

#include <cctype>
#include <charconv>
#include <cstring>
#include <limits>
#include <optional>

#include "core/log.h"

namespace lumo {

namespace {

// The leading decimal number of the text, after blanks and an optional sign;
// 0 when there is none, nothing when it does not fit 64 bits.
std::optional<int64_t> LeadingNumber(const char* text) {
    while (std::isspace(static_cast<unsigned char>(*text))) {
        ++text;
    }
    // from_chars accepts a minus sign but not a plus, so the plus is skipped here.
    if (*text == '+') {
        ++text;
    }
    int64_t number = 0;
    // Reading stops at the first non-digit, so " 42px" reads 42.
    const std::from_chars_result read = std::from_chars(text, text + std::strlen(text), number);
    if (read.ec == std::errc::result_out_of_range) {
        return std::nullopt;
    }
    // Text such as "abc" gives invalid_argument and reads as 0.
    return read.ec == std::errc() ? number : 0;
}

std::optional<int64_t> ReadInRange(const TiXmlElement& element, const char* name, int64_t min,
                                   int64_t max) {
    const char* text = element.Attribute(name);
    if (text == nullptr) {
        return std::nullopt;
    }
    const std::optional<int64_t> number = LeadingNumber(text);
    if (!number || *number < min || *number > max) {
        core::Log::Instance()->Printf("LevelSet: %s %s=\"%s\" out of range, ignored",
                                      element.Value(), name, text);
        return std::nullopt;
    }
    return number;
}

// Used when the number overflowed 64 bits and there is no value left to tell its sign.
bool IsNegative(const char* text) {
    while (std::isspace(static_cast<unsigned char>(*text))) {
        ++text;
    }
    return *text == '-';
}

}  // namespace

std::optional<uint32_t> ReadClampedUInt32Attribute(const TiXmlElement& element, const char* name,
                                                   bool& clamped) {
    clamped = false;
    const char* text = element.Attribute(name);
    if (text == nullptr) {
        return std::nullopt;
    }
    constexpr uint32_t kMax = std::numeric_limits<uint32_t>::max();
    const std::optional<int64_t> number = LeadingNumber(text);
    if (number && *number >= 0 && *number <= kMax) {
        return static_cast<uint32_t>(*number);
    }
    clamped = true;
    // "-5" gives 0 and "5000000000" gives 4294967295, both with clamped set. A huge negative text
    // overflows 64 bits, and IsNegative still picks 0.
    return (number ? *number < 0 : IsNegative(text)) ? 0 : kMax;
}

void ReadUInt32Attribute(const TiXmlElement& element, const char* name, uint32_t& field) {
    if (auto number = ReadInRange(element, name, 0, std::numeric_limits<uint32_t>::max())) {
        field = static_cast<uint32_t>(*number);
    }
}

void ReadInt32Attribute(const TiXmlElement& element, const char* name, int32_t& field) {
    // The range starts at 0, so a negative value is logged and the field is left alone.
    if (auto number = ReadInRange(element, name, 0, std::numeric_limits<int32_t>::max())) {
        field = static_cast<int32_t>(*number);
    }
}

void ReadSignedInt32Attribute(const TiXmlElement& element, const char* name, int32_t& field) {
    if (auto number = ReadInRange(element, name, std::numeric_limits<int32_t>::min(),
                                  std::numeric_limits<int32_t>::max())) {
        field = static_cast<int32_t>(*number);
    }
}

}  // namespace lumo
