#pragma once

#include <cstdint>
#include <string>

namespace core {

// Conversions between texts and numbers for loading and display. Nothing
// reports an error: a text that holds no number gives 0 (or false).

// Exactly, case-sensitive: "true", "yes", "1" are true; everything else false.
bool ParseBool(const std::string& text);
std::string BoolToString(bool value);
// Decimal with "." as the point, after leading white space; the longest
// leading number is taken.
float ParseFloat(const std::string& text);
std::int32_t ParseInt(const std::string& text);
std::uint32_t ParseUInt(const std::string& text);
// Base 16; a leading 0x or 0X is accepted.
std::uint32_t ParseHex(const std::string& text);
std::string IntToString(std::uint32_t value);
// Lower case, no prefix, no leading zeros.
std::string IntToHex(std::uint32_t value);
// 6 significant digits, no trailing zeros.
std::string FloatToString(float value);
// Hours:minutes:seconds, each at least two digits.
std::string FormatTime(std::uint32_t seconds);

}  // namespace core
