#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/functor.h"
#include "core/ptr.h"

namespace core {

// Named functors that several live objects of one kind each offer, bound to
// themselves, while only one of them holds the names in the FunctorFactory:
// the newest member that may hold them. An owner joins when it is made and
// leaves before it goes; when the holder leaves, the names pass to the
// newest member left, or are withdrawn, so no call reaches an owner that is
// gone. A name someone else registered since is never taken away.
class FunctorOwners {
public:
    // Whether the member may hold the names at the moment it is asked.
    using MayHold = std::function<bool(const void* owner)>;

    FunctorOwners(std::vector<std::string> names, MayHold may_hold);

    // The owner's functors in the order of the names.
    void Join(const void* owner, std::vector<ptr<Functor>> functors);
    // Nothing for an owner that never joined.
    void Leave(const void* owner);
    // Hands the names to the newest member that may hold them now.
    void Refresh();
    // The member holding the names; null when none does.
    const void* Holder() const { return holder_; }

private:
    struct Member {
        const void* owner;
        std::vector<ptr<Functor>> functors;
    };

    std::vector<Member>::iterator Find(const void* owner);
    void Withdraw(const Member& member) const;

    std::vector<std::string> names_;
    MayHold may_hold_;
    std::vector<Member> members_;
    const void* holder_ = nullptr;
};

}  // namespace core
