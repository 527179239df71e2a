/*
 * Converts text between UTF-8 and the single-byte Windows-1252 set. Bytes below 0x80 and from 0xA0
 * up map to the same code points. kHighBytes covers the rest and is searched linearly in either
 * direction. Decoding checks each UTF-8 sequence and drops malformed ones and characters the set
 * lacks; encoding drops the five bytes the set leaves undefined.
 */
#include "core/windows1252.h"

#include <cstdint>

namespace core {

namespace {

// The printable characters of bytes 0x80-0x9F, by code point.
struct HighByte {
    uint32_t code_point;
    char byte;
};
// Of the 32 bytes from 0x80 to 0x9F, 27 appear here; the five missing ones have no character.
constexpr HighByte kHighBytes[] = {
    {0x20AC, '\x80'}, {0x201A, '\x82'}, {0x0192, '\x83'}, {0x201E, '\x84'}, {0x2026, '\x85'},
    {0x2020, '\x86'}, {0x2021, '\x87'}, {0x02C6, '\x88'}, {0x2030, '\x89'}, {0x0160, '\x8A'},
    {0x2039, '\x8B'}, {0x0152, '\x8C'}, {0x017D, '\x8E'}, {0x2018, '\x91'}, {0x2019, '\x92'},
    {0x201C, '\x93'}, {0x201D, '\x94'}, {0x2022, '\x95'}, {0x2013, '\x96'}, {0x2014, '\x97'},
    {0x02DC, '\x98'}, {0x2122, '\x99'}, {0x0161, '\x9A'}, {0x203A, '\x9B'}, {0x0153, '\x9C'},
    {0x017E, '\x9E'}, {0x0178, '\x9F'},
};

bool ToByte(uint32_t code_point, char* byte) {
    // Code points 0x80 to 0x9F take the table path, because in this set those bytes carry other
    // characters; they have no byte of their own and are dropped.
    if (code_point < 0x80 || (code_point >= 0xA0 && code_point <= 0xFF)) {
        *byte = static_cast<char>(code_point);
        return true;
    }
    for (const HighByte& high : kHighBytes) {
        if (high.code_point == code_point) {
            *byte = high.byte;
            return true;
        }
    }
    return false;
}

// The code point of a byte, false for the five the set leaves undefined.
bool FromByte(char byte, uint32_t* code_point) {
    // Made unsigned so bytes from 0x80 up compare as 128 to 255, not as negatives.
    const auto value = static_cast<unsigned char>(byte);
    if (value < 0x80 || value >= 0xA0) {
        *code_point = value;
        return true;
    }
    for (const HighByte& high : kHighBytes) {
        // Both sides are plain char, so they compare with the same signedness.
        if (high.byte == byte) {
            *code_point = high.code_point;
            return true;
        }
    }
    return false;
}

void AppendUtf8(uint32_t code_point, std::string* out) {
    // Example: 0xE9 is below 0x800 and gives the two bytes 0xC3 0xA9.
    if (code_point < 0x80) {
        *out += static_cast<char>(code_point);
    } else if (code_point < 0x800) {
        *out += static_cast<char>(0xC0 | (code_point >> 6));
        *out += static_cast<char>(0x80 | (code_point & 0x3F));
    } else {
        // Every character of the set lies below 0x10000.
        *out += static_cast<char>(0xE0 | (code_point >> 12));
        *out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
        *out += static_cast<char>(0x80 | (code_point & 0x3F));
    }
}

// Decodes the sequence at text[*index] and moves past it. False for a
// malformed sequence, of which one byte is skipped.
bool NextCodePoint(const std::string& text, size_t* index, uint32_t* code_point) {
    // The caller guarantees that *index is inside the text.
    const auto lead = static_cast<unsigned char>(text[*index]);
    size_t length = 0;
    uint32_t value = 0;
    uint32_t smallest = 0;
    if (lead < 0x80) {
        length = 1;
        value = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
        smallest = 0x10000;
    } else {
        // A stray continuation byte, or a lead from 0xF8 up, is skipped as one byte.
        ++*index;
        return false;
    }
    // A sequence cut short by the end of the text loses only its lead; the bytes after it are then
    // tried as leads.
    if (*index + length > text.size()) {
        ++*index;
        return false;
    }
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[*index + i]);
        if ((next & 0xC0) != 0x80) {
            // Only the lead is skipped, so the byte that broke the sequence is read again as a new
            // lead.
            ++*index;
            return false;
        }
        value = (value << 6) | (next & 0x3F);
    }
    // Overlong forms could smuggle in a byte that the plain form would not.
    if (value < smallest) {
        // Example: 0xC1 0x81 builds 0x41, below the two-byte minimum 0x80, so it is refused.
        ++*index;
        return false;
    }
    *index += length;
    *code_point = value;
    // Surrogates and values above 0x10FFFF pass here; ToByte then finds no byte for them.
    return true;
}

}  // namespace

std::string Utf8ToWindows1252(const std::string& utf8) {
    std::string result;
    size_t index = 0;
    // Every call to NextCodePoint advances index by at least one, so the loop ends on any input.
    while (index < utf8.size()) {
        uint32_t code_point = 0;
        char byte = 0;
        // A decoded character with no byte in the set is dropped without notice.
        if (NextCodePoint(utf8, &index, &code_point) && ToByte(code_point, &byte)) {
            result += byte;
        }
    }
    return result;
}

std::string Windows1252ToUtf8(const std::string& text) {
    std::string result;
    // Each kept byte adds one to three output bytes, so the input size is only a starting
    // capacity.
    result.reserve(text.size());
    for (const char byte : text) {
        uint32_t code_point = 0;
        if (FromByte(byte, &code_point)) {
            AppendUtf8(code_point, &result);
        }
    }
    return result;
}

}  // namespace core
