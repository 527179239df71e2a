/*
 * Implements the tagged Value. Constructors and assignments set the tag and memcpy a number's
 * bytes into the front of scalar. Cast reads a requested width back from those bytes, or parses
 * the text when the tag is STRING. The As accessors, ToString, ConvertTo and the comparisons all
 * build on Cast, so a reader of another width sees the low-order bytes of what was stored. Ordered
 * comparisons first convert a copy of the right operand to the left's tag, then compare in that
 * type.
 */
#include "core/value.h"

#include <cstring>
#include <functional>
#include <type_traits>

#include "core/stream_number.h"
#include "core/text_convert.h"

// Narrower reads take the low-order bytes only because they sit at the first byte of scalar.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "Value keeps its numbers little-endian in the bytes of the host");

namespace core {

template <typename T>
T Value::Cast() const {
    // Text goes through ReadNumber, so a STRING holding no number, or one too large for T, gives
    // zero.
    if (type == STRING) {
        return ReadNumber<T>(text);
    }
    if constexpr (std::is_same_v<T, bool>) {
        // bool looks at the first byte only.
        return scalar[0] != 0;
    } else {
        T value;
        // Copies the sizeof(T) leading bytes: after Value(300), AsUInt8 reads the low byte 0x2C,
        // which is 44.
        std::memcpy(&value, scalar, sizeof value);
        return value;
    }
}

// Cast is defined in this file, so only these types can be used from other files; any other T
// fails to link.
template bool Value::Cast<bool>() const;
template std::int16_t Value::Cast<std::int16_t>() const;
template std::int32_t Value::Cast<std::int32_t>() const;
template std::uint8_t Value::Cast<std::uint8_t>() const;
template std::uint16_t Value::Cast<std::uint16_t>() const;
template std::uint32_t Value::Cast<std::uint32_t>() const;
template float Value::Cast<float>() const;
template double Value::Cast<double>() const;

template <typename T>
void Value::Store(T value) {
    // Only the sizeof(T) leading bytes are written; the rest of scalar keeps what it held.
    std::memcpy(scalar, &value, sizeof value);
}

Value::Value(bool value) : type(BOOL) {
    Store(value);
}
Value::Value(short value) : type(INT16) {
    Store(value);
}
Value::Value(int value) : type(INT32) {
    Store(value);
}
Value::Value(unsigned char value) : type(UINT8) {
    Store(value);
}
Value::Value(unsigned short value) : type(UINT16) {
    Store(value);
}
Value::Value(unsigned int value) : type(UINT32) {
    Store(value);
}
Value::Value(float value) : type(FLOAT) {
    Store(value);
}
Value::Value(double value) : type(DOUBLE) {
    Store(value);
}
Value::Value(const std::string& value) : type(STRING), text(value) {}
// Delegating makes a literal take the std::string path and get the STRING tag.
Value::Value(const char* value) : Value(std::string(value)) {}

// The numeric assignments change only the tag and the leading bytes, unlike assigning a freshly
// built Value.
Value& Value::operator=(bool value) {
    type = BOOL;
    Store(value);
    return *this;
}

Value& Value::operator=(double value) {
    type = DOUBLE;
    Store(value);
    return *this;
}

Value& Value::operator=(float value) {
    type = FLOAT;
    Store(value);
    return *this;
}

Value& Value::operator=(unsigned int value) {
    type = UINT32;
    Store(value);
    return *this;
}

Value& Value::operator=(unsigned short value) {
    type = UINT16;
    Store(value);
    return *this;
}

Value& Value::operator=(unsigned char value) {
    type = UINT8;
    Store(value);
    return *this;
}

Value& Value::operator=(int value) {
    type = INT32;
    Store(value);
    return *this;
}

Value& Value::operator=(short value) {
    type = INT16;
    Store(value);
    return *this;
}

// Builds a whole new Value, so the text is replaced and scalar goes back to zeros.
Value& Value::operator=(const char* value) {
    return *this = Value(value);
}

// Leaves the value UNSET with all eight bytes zeroed; the text is emptied when the tag was STRING.
void Value::Clear() {
    if (type == STRING) {
        text.clear();
    }
    std::memset(scalar, 0, sizeof scalar);
    type = UNSET;
}

std::string Value::TypeName() const {
    static const char* const kNames[] = {"UNSET",  "INT8",  "INT16",  "INT32",  "UINT8", "UINT16",
                                         "UINT32", "FLOAT", "DOUBLE", "STRING", "BOOL"};
    // The names follow the enum's order, so the tag indexes the table directly; a tag outside
    // UNSET to BOOL gives "UNSET" instead.
    if (type < UNSET || type > BOOL) {
        return kNames[UNSET];
    }
    return kNames[type];
}

std::string Value::ToString() const {
    switch (type) {
        case STRING:
            return text;
        case BOOL:
            return BoolToString(scalar[0] != 0);
        case INT16:
            return std::to_string(Cast<std::int16_t>());
        case INT32:
            return std::to_string(Cast<std::int32_t>());
        case UINT16:
            return std::to_string(Cast<std::uint16_t>());
        case UINT32:
            return std::to_string(Cast<std::uint32_t>());
        case UINT8:
            // A UINT8 becomes that byte as one character, not its decimal digits.
            return std::string(1, static_cast<char>(scalar[0]));
        case FLOAT:
            // Floats and doubles keep six significant digits: 1234567.0 gives "1.23457e+06".
            return WriteFloating(Cast<float>());
        case DOUBLE:
            return WriteFloating(Cast<double>());
        // UNSET and INT8 give empty text.
        default:
            return std::string();
    }
}

bool Value::AsBool() const {
    // A STRING uses ParseBool's word list; any other tag tests only the first byte.
    return type == STRING ? ParseBool(text) : scalar[0] != 0;
}
std::int16_t Value::AsInt16() const {
    return Cast<std::int16_t>();
}
std::int32_t Value::AsInt32() const {
    return Cast<std::int32_t>();
}
std::uint8_t Value::AsUInt8() const {
    return Cast<std::uint8_t>();
}
std::uint16_t Value::AsUInt16() const {
    return Cast<std::uint16_t>();
}
std::uint32_t Value::AsUInt32() const {
    return Cast<std::uint32_t>();
}
float Value::AsFloat() const {
    return Cast<float>();
}
double Value::AsDouble() const {
    return Cast<double>();
}

// Each numeric target reads the current bytes (or parses the text) through Cast and rebuilds the
// whole Value, so the old text is dropped and the unused bytes are zeroed.
void Value::ConvertTo(Type target) {
    // The same tag changes nothing, bytes and text included.
    if (type == target) {
        return;
    }
    switch (target) {
        case INT16:
            *this = Value(Cast<std::int16_t>());
            break;
        case INT32:
            *this = Value(Cast<std::int32_t>());
            break;
        case UINT8:
            *this = Value(Cast<std::uint8_t>());
            break;
        case UINT16:
            *this = Value(Cast<std::uint16_t>());
            break;
        case UINT32:
            *this = Value(Cast<std::uint32_t>());
            break;
        case FLOAT:
            *this = Value(Cast<float>());
            break;
        case DOUBLE:
            *this = Value(Cast<double>());
            break;
        case BOOL:
            *this = Value(Cast<bool>());
            break;
        case STRING:
            *this = Value(ToString());
            break;
        // UNSET and INT8 targets only take the new tag; the bytes and the text stay.
        default:
            type = target;
            break;
    }
}

bool Value::operator==(const Value& right) const {
    // Tags must match exactly, so Value(1) and Value(1u) are not equal.
    if (type != right.type) {
        return false;
    }
    switch (type) {
        // A signed and an unsigned value of one width share a bit pattern, so reading both as
        // unsigned decides equality for either.
        case INT16:
        case UINT16:
            return Cast<std::uint16_t>() == right.Cast<std::uint16_t>();
        case INT32:
        case UINT32:
            return Cast<std::uint32_t>() == right.Cast<std::uint32_t>();
        case UINT8:
        case BOOL:
            return scalar[0] == right.scalar[0];
        // Compared as numbers, so 0.0 equals -0.0.
        case FLOAT:
            return Cast<float>() == right.Cast<float>();
        case DOUBLE:
            return Cast<double>() == right.Cast<double>();
        case STRING:
            return text == right.text;
        default:
            return false;
    }
}

template <typename Compare>
bool Value::Ordered(const Value& right, Compare compare) const {
    // A copy is converted, never the right operand itself. After ConvertTo the tags match, so the
    // recursion goes one level. Value(5) < Value("10") parses "10" to 10 and gives true, while
    // Value("5") < Value(10) turns 10 into "10", compares bytes, finds '5' after '1', and gives
    // false.
    if (type != right.type) {
        Value converted(right);
        converted.ConvertTo(type);
        return Ordered(converted, compare);
    }
    switch (type) {
        case INT16:
            return compare(Cast<std::int16_t>(), right.Cast<std::int16_t>());
        case INT32:
            return compare(Cast<std::int32_t>(), right.Cast<std::int32_t>());
        case UINT8:
        case BOOL:
            // BOOL and UINT8 compare their single byte as unsigned.
            return compare(scalar[0], right.scalar[0]);
        case UINT16:
            return compare(Cast<std::uint16_t>(), right.Cast<std::uint16_t>());
        case UINT32:
            return compare(Cast<std::uint32_t>(), right.Cast<std::uint32_t>());
        case FLOAT:
            return compare(Cast<float>(), right.Cast<float>());
        case DOUBLE:
            return compare(Cast<double>(), right.Cast<double>());
        case STRING:
            // std::string compares as unsigned bytes, then the shorter first.
            return compare(text.compare(right.text), 0);
        default:
            // The exception is a string literal, so a handler must catch const char*.
            throw "wrong Value::type";
    }
}

bool Value::operator<=(const Value& right) const {
    // Each operator hands a std:: comparison functor to Ordered, so all four share one conversion
    // and one switch.
    return Ordered(right, std::less_equal<>());
}
bool Value::operator>=(const Value& right) const {
    return Ordered(right, std::greater_equal<>());
}
bool Value::operator<(const Value& right) const {
    return Ordered(right, std::less<>());
}
bool Value::operator>(const Value& right) const {
    return Ordered(right, std::greater<>());
}

}  // namespace core
