#pragma once

#include <cstdint>
#include <string>

namespace script {

// One value of the script interpreter, seen from C++. Always held through core::ptr.
class IValue {
public:
    virtual ~IValue() = default;

    virtual std::string ToString() const = 0;
    virtual int32_t ToInt() const = 0;
    virtual float ToFloat() const = 0;
    virtual bool ToBool() const = 0;
};

}  // namespace script
