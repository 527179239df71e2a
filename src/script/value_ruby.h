#pragma once

#include <ruby.h>

#include <cstdint>
#include <string>

#include "script/ivalue.h"

namespace script {

// One interpreter value. The object stays alive for as long as this wrapper
// exists, whoever else forgets it: the wrapper is a root of the collector.
class ValueRuby : public IValue {
public:
    explicit ValueRuby(VALUE value);
    explicit ValueRuby(int32_t number);
    explicit ValueRuby(float number);
    // An empty text gives nil, so a handler receiving it sees nil rather than "".
    explicit ValueRuby(const std::string& text);
    ~ValueRuby() override;
    ValueRuby(const ValueRuby&) = delete;
    ValueRuby& operator=(const ValueRuby&) = delete;

    VALUE Get() const { return value_; }

    // The bytes of a String; "" for every other kind of value.
    std::string ToString() const override;
    // An Integer within the int32 range; 0 for every other value.
    int32_t ToInt() const override;
    // An Integer or Float as a float; 0 for every other value.
    float ToFloat() const override;
    // False for false and the Integer 0, true for everything else, nil included.
    bool ToBool() const override;

private:
    void Hold();

    VALUE value_;
};

}  // namespace script
