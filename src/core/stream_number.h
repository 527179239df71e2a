#pragma once

#include <ios>
#include <locale>
#include <sstream>
#include <string>

namespace core {

// Numbers are read and written through the standard streams in the "C"
// conventions, so a player's locale can never change how settings and data
// files are understood.

// One T extracted from the start of the text (blanks skipped, the longest
// leading number taken). Text that holds no number, or a number that does not
// fit T, reads as zero.
template <typename T>
T ReadNumber(const std::string& text, std::ios_base::fmtflags base = std::ios_base::dec) {
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    in.setf(base, std::ios_base::basefield);
    T value{};
    in >> value;
    return in.fail() ? T{} : value;
}

// The stream's default notation: 6 significant digits, no trailing zeros.
std::string WriteFloating(double value);

}  // namespace core
