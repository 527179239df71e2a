#pragma once

#include <cstdint>
#include <string>

namespace core {

// The engine's one tagged value: settings, shared data, options and script
// exchange all travel as a Value. Numbers are read back by the accessor of
// their own type; another accessor sees the stored bytes as they are. Texts
// (as read from files) are parsed by every accessor.
class Value {
public:
    enum Type : std::int32_t {
        UNSET = 0,
        INT8 = 1,
        INT16 = 2,
        INT32 = 3,
        UINT8 = 4,
        UINT16 = 5,
        UINT32 = 6,
        FLOAT = 7,
        DOUBLE = 8,
        STRING = 9,
        BOOL = 10,
    };

    Value() = default;
    Value(bool value);
    Value(short value);
    Value(int value);
    Value(unsigned char value);
    Value(unsigned short value);
    Value(unsigned int value);
    Value(float value);
    Value(double value);
    Value(const std::string& value);
    // Without it a string literal would silently become a BOOL.
    Value(const char* value);

    // These change the tag and the stored bytes of the new type only; the
    // remaining bytes and the text stay as they were.
    Value& operator=(bool value);
    Value& operator=(double value);
    Value& operator=(float value);
    Value& operator=(unsigned int value);
    Value& operator=(unsigned short value);
    Value& operator=(unsigned char value);
    Value& operator=(int value);
    Value& operator=(short value);
    // A string literal replaces the whole value, as a std::string would.
    Value& operator=(const char* value);

    void Clear();

    std::string TypeName() const;
    std::string ToString() const;
    bool AsBool() const;
    std::int16_t AsInt16() const;
    std::int32_t AsInt32() const;
    std::uint8_t AsUInt8() const;
    std::uint16_t AsUInt16() const;
    std::uint32_t AsUInt32() const;
    float AsFloat() const;
    double AsDouble() const;

    // A STRING parsed as a T; any other tag: the leading scalar bytes read as
    // a T. Defined for bool, the 8-, 16- and 32-bit integers, float and double.
    template <typename T>
    T Cast() const;

    void ConvertTo(Type target);

    bool operator==(const Value& right) const;
    // Ordered comparisons convert a right operand of another tag to the left
    // one's tag first. A left operand of UNSET, INT8 or an unknown tag is a
    // programming error and throws "wrong Value::type".
    bool operator<=(const Value& right) const;
    bool operator>=(const Value& right) const;
    bool operator<(const Value& right) const;
    bool operator>(const Value& right) const;

    Type type = UNSET;
    // Little-endian; every width starts at the first byte. Raw bytes read and
    // written with memcpy, so reading one width after writing another is
    // well defined.
    unsigned char scalar[8] = {};
    std::string text;

private:
    template <typename T>
    void Store(T value);
    template <typename Compare>
    bool Ordered(const Value& right, Compare compare) const;
};

}  // namespace core
