#pragma once

#include <cstdint>
#include <map>

namespace core {

// The shared state behind every handle to one object. The object is kept
// type-erased so that handles of a base and of a derived type can share it.
struct PointerHolder {
    void* identity;                 // address of the most-derived object; the registry key
    void* object;                   // the object as first wrapped, handed to destroy
    void (*destroy)(void* object);  // deletes through the type first wrapped
    int32_t count;
};

// Finds the holder of an object from its address, so that handles made at
// different places from the same object share one count.
class PointerRegistry {
public:
    // The one registry of the process. It is built before main runs, so it
    // outlives every singleton that may still hold handles at exit.
    static PointerRegistry& Get();

    // nullptr when the address has no holder.
    PointerHolder* Find(void* identity) const;
    void Insert(PointerHolder* holder);
    // Drops one reference; the last one deletes the object, then forgets its
    // address and frees the holder.
    void Release(PointerHolder* holder);

private:
    std::map<void*, PointerHolder*> holders_;
};

}  // namespace core
