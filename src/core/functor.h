#pragma once

namespace core {

// A command run by name from screens and scripts.
class Functor {
public:
    virtual ~Functor() = default;
    virtual void operator()() {}
};

// Calls one member function of one object, which must outlive the functor.
template <typename T>
class ObjectFunctor : public Functor {
public:
    using Method = void (T::*)();

    ObjectFunctor(T* object, Method method) : object_(object), method_(method) {}
    void operator()() override { (object_->*method_)(); }

private:
    T* object_;
    Method method_;
};

}  // namespace core
