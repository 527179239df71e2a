#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/functor.h"
#include "core/ptr.h"
#include "core/singleton.h"

namespace core {

// The process-wide registry of named commands. A name maps to a creator that
// builds a fresh functor from the argument text, to one shared functor, or
// to both (the creator wins).
//
// A command text names commands separated by ";", each optionally followed by its
// argument text in parentheses: "a(1);b(x y);c". Names are taken exactly,
// blanks included; arguments run to the next "(" or ")" or the end of the
// part and do not nest. Unknown names give empty handles, which the caller
// reports.
class FunctorFactory : public Singleton<FunctorFactory> {
public:
    // May return null, which gives an empty handle.
    using Creator = std::function<Functor*(const std::string& arguments)>;

    void RegisterCreator(const std::string& name, Creator creator);
    void RegisterFunctor(const std::string& name, const ptr<Functor>& functor);
    // Drops the shared functor of the name only when it is this one, so an
    // owner cannot take away what someone else registered since.
    void Withdraw(const std::string& name, const ptr<Functor>& functor);

    // One command from one part of a command text.
    ptr<Functor> CreateOne(const std::string& text);
    // One command, or a chain when the text holds a ";"; unknown names stand
    // in the chain as empty members.
    ptr<Functor> Create(const std::string& commands);

private:
    friend class Singleton<FunctorFactory>;
    FunctorFactory() = default;
    ~FunctorFactory() = default;

    struct Entry {
        Creator creator;
        ptr<Functor> instance;
    };
    std::map<std::string, Entry> entries_;
};

}  // namespace core
