#pragma once

#include <ruby.h>

#include <cstddef>

namespace script {

// Lets a script class stand for C++ objects of type T: a wrapper object owns
// its T, which is deleted when the collector frees the wrapper. One constant
// instance per script class, e.g.
//   const WrappedClass<Level> kLevelClass("Level");
template <typename T>
class WrappedClass {
public:
    // The name appears in the interpreter's inspection and messages.
    explicit WrappedClass(const char* name)
        : type_{name,
                {nullptr, &Free, &Size, nullptr, {}},
                nullptr,
                nullptr,
                RUBY_TYPED_FREE_IMMEDIATELY} {}
    WrappedClass(const WrappedClass&) = delete;
    WrappedClass& operator=(const WrappedClass&) = delete;

    // A new object of the script class that takes ownership of object.
    VALUE Wrap(VALUE script_class, T* object) const {
        return rb_data_typed_object_wrap(script_class, object, &type_);
    }

    // The C++ object behind a script value; nullptr when the value is not one
    // of this class's wrappers. Never raises.
    T* Get(VALUE value) const {
        if (!rb_typeddata_is_kind_of(value, &type_)) {
            return nullptr;
        }
        return static_cast<T*>(RTYPEDDATA_DATA(value));
    }

private:
    static void Free(void* object) { delete static_cast<T*>(object); }
    static size_t Size(const void*) { return sizeof(T); }

    rb_data_type_t type_;
};

}  // namespace script
