/*
 * Checks the conversions between UTF-8 and the Windows-1252 single-byte set. Characters the set
 * holds map to their one byte, and everything else, including malformed UTF-8, is dropped rather
 * than replaced; the second test round-trips all 256 bytes.
 */
#include "core/windows1252.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ConversionCase {
    const char* name;
    std::string utf8;
    std::string expected;
};

TEST(Windows1252Test, ConvertsWhatTheSetHoldsAndDropsTheRest) {
    // Truncated, overlong and stray continuation sequences vanish without taking the neighbouring
    // ASCII letters with them.
    const ConversionCase cases[] = {
        {"ascii", "Hello, 42!", "Hello, 42!"},
        {"latin-1 range", "\xC3\xA9\xC3\xBC\xC3\x9F\xC2\xA0\xC3\xBF", "\xE9\xFC\xDF\xA0\xFF"},
        {"euro and quotes", "\xE2\x82\xAC\xE2\x80\x9Cx\xE2\x80\x9D", "\x80\x93x\x94"},
        {"trade mark, dashes, ellipsis", "\xE2\x84\xA2\xE2\x80\x93\xE2\x80\x94\xE2\x80\xA6",
         "\x99\x96\x97\x85"},
        {"caron letters", "\xC5\xA0\xC5\xBD\xC5\xA1\xC5\xBE\xC5\xB8", "\x8A\x8E\x9A\x9E\x9F"},
        {"outside the set",
         "a\xE4\xB8\xAD"
         "b\xF0\x9F\x98\x80"
         "c",
         "abc"},
        {"C1 control codes",
         "a\xC2\x81\xC2\x9D"
         "b",
         "ab"},
        {"truncated sequence", "a\xE2\x82", "a"},
        {"stray continuation",
         "\x80"
         "a\xBF",
         "a"},
        {"overlong slash",
         "\xC0\xAF"
         "a",
         "a"},
        {"empty", "", ""},
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(core::Utf8ToWindows1252(c.utf8), c.expected);
    }
}

TEST(Windows1252Test, EveryDefinedByteComesBackFromUtf8AsItWent) {
    std::string all_bytes;
    for (int byte = 0; byte < 256; ++byte) {
        all_bytes += static_cast<char>(byte);
    }
    const std::string utf8 = core::Windows1252ToUtf8(all_bytes);
    std::string defined = all_bytes;
    // These five bytes have no character, so they do not survive the trip through UTF-8.
    for (const char undefined : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'}) {
        defined.erase(defined.find(undefined), 1);
    }
    EXPECT_EQ(core::Utf8ToWindows1252(utf8), defined);
    EXPECT_EQ(core::Windows1252ToUtf8("Ren\xE9\x80\x99"), "Ren\xC3\xA9\xE2\x82\xAC\xE2\x84\xA2");
    // Built with an explicit length, since a literal alone would stop at the NUL; the NUL passes
    // through unchanged.
    EXPECT_EQ(core::Windows1252ToUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
}

}  // namespace
