#pragma once

#include "core/value.h"

namespace core {

// One named piece of an object's state, read and written as a Value by code
// that does not know the object's class.
class BaseProperty {
public:
    virtual ~BaseProperty() = default;
    virtual Value Get() = 0;
    virtual void Set(const Value& value) = 0;
};

// A property over a getter and a setter of one object, which must outlive
// it. A null getter reads as UNSET; a null setter ignores writes.
template <typename T>
class Property : public BaseProperty {
public:
    using Getter = Value (T::*)();
    using Setter = void (T::*)(const Value&);

    Property(T* object, Getter getter, Setter setter)
        : object_(object), getter_(getter), setter_(setter) {}

    Value Get() override { return getter_ == nullptr ? Value() : (object_->*getter_)(); }
    void Set(const Value& value) override {
        if (setter_ != nullptr) {
            (object_->*setter_)(value);
        }
    }

private:
    T* object_;
    Getter getter_;
    Setter setter_;
};

}  // namespace core
