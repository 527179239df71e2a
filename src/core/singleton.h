#pragma once

#include <cstdlib>

namespace core {

// One process-wide object of T, made on first use and destroyed at exit.
// Exit hooks run in reverse order of registration, so singletons die in the
// reverse order of their creation.
template <typename T>
class Singleton {
public:
    static T* Instance() {
        if (instance_ == nullptr) {
            // The pointer is stored only once the constructor has finished, so
            // a constructor that throws leaves the singleton uncreated.
            T* created = new T();
            instance_ = created;
            std::atexit(&Singleton::Destroy);
        }
        return instance_;
    }

    // True when the object exists; never creates it.
    static bool Exists() { return instance_ != nullptr; }

    static void Destroy() {
        T* doomed = instance_;
        if (doomed != nullptr) {
            delete doomed;
        }
        instance_ = nullptr;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline T* instance_ = nullptr;
};

}  // namespace core
