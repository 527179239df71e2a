#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "core/pointer_registry.h"

namespace core {

// A reference-counted handle whose count lives outside the object, so any
// object can be shared without a common base class. Every handle to one
// object shares one count, however the handle was made: the registry is keyed
// by the most-derived object's address, so wrapping a base-class pointer of an
// already wrapped object (polymorphic types) finds the same count. For a
// non-polymorphic base that lies elsewhere in the object, wrap the object
// itself and convert the handle instead.
template <typename T>
class ptr {
public:
    ptr() = default;
    ptr(std::nullptr_t) {}
    ptr(T* object) { Adopt(object); }
    ptr(const ptr& other) : holder_(other.holder_), object_(other.object_) { Retain(); }
    ptr(ptr&& other) noexcept
        : holder_(std::exchange(other.holder_, nullptr)),
          object_(std::exchange(other.object_, nullptr)) {}

    // A handle to a derived type converts to a handle to its base, sharing the count.
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    ptr(const ptr<U>& other) : holder_(other.holder_), object_(other.object_) {
        Retain();
    }

    ~ptr() { Release(); }

    // The new reference is taken before the old one is dropped, so assigning
    // a handle to itself, or to another handle of the same object, is harmless.
    ptr& operator=(const ptr& other) {
        ptr kept(other);
        Swap(kept);
        return *this;
    }
    ptr& operator=(ptr&& other) noexcept {
        ptr kept(std::move(other));
        Swap(kept);
        return *this;
    }
    ptr& operator=(T* object) { return *this = ptr(object); }

    void reset() { ptr().Swap(*this); }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }

    // How many handles share the object; 0 for an empty handle.
    int32_t UseCount() const { return holder_ == nullptr ? 0 : holder_->count; }

private:
    template <typename U>
    friend class ptr;

    static void* IdentityOf(T* object) {
        using Bare = std::remove_cv_t<T>;
        Bare* bare = const_cast<Bare*>(object);
        if constexpr (std::is_polymorphic_v<Bare>) {
            return dynamic_cast<void*>(bare);
        } else {
            return static_cast<void*>(bare);
        }
    }

    static void Destroy(void* object) { delete static_cast<T*>(object); }

    void Adopt(T* object) {
        if (object == nullptr) {
            return;
        }
        PointerRegistry& registry = PointerRegistry::Get();
        void* identity = IdentityOf(object);
        holder_ = registry.Find(identity);
        if (holder_ != nullptr) {
            ++holder_->count;
        } else {
            using Bare = std::remove_cv_t<T>;
            holder_ = new PointerHolder{identity, const_cast<Bare*>(object), &Destroy, 1};
            registry.Insert(holder_);
        }
        object_ = object;
    }

    void Retain() {
        if (holder_ != nullptr) {
            ++holder_->count;
        }
    }

    void Release() {
        PointerHolder* holder = std::exchange(holder_, nullptr);
        object_ = nullptr;
        if (holder != nullptr) {
            PointerRegistry::Get().Release(holder);
        }
    }

    void Swap(ptr& other) noexcept {
        std::swap(holder_, other.holder_);
        std::swap(object_, other.object_);
    }

    PointerHolder* holder_ = nullptr;
    T* object_ = nullptr;
};

}  // namespace core
