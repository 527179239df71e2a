/*
 * Keeps members in join order and tracks which one holds the names in the factory. Join and Leave
 * both end in Refresh. Refresh picks the newest member that may_hold_ accepts, withdraws the old
 * holder's functors and registers the new holder's functors.
 */
#include "core/functor_owners.h"

#include <algorithm>
#include <utility>

#include "core/functor_factory.h"

namespace core {

FunctorOwners::FunctorOwners(std::vector<std::string> names, MayHold may_hold)
    : names_(std::move(names)), may_hold_(std::move(may_hold)) {}

std::vector<FunctorOwners::Member>::iterator FunctorOwners::Find(const void* owner) {
    return std::find_if(members_.begin(), members_.end(),
                        [owner](const Member& member) { return member.owner == owner; });
}

void FunctorOwners::Join(const void* owner, std::vector<ptr<Functor>> functors) {
    // Resizing to the name count pads a short list with empty handles and drops any extras. This
    // keeps indexing by name position in Refresh and Withdraw within range.
    functors.resize(names_.size());
    members_.push_back({owner, std::move(functors)});
    Refresh();
}

void FunctorOwners::Leave(const void* owner) {
    auto member = Find(owner);
    if (member == members_.end()) {
        return;
    }
    // The holder's functors are withdrawn while its entry still exists. holder_ is then cleared so
    // Refresh does not look up the erased member.
    if (holder_ == owner) {
        Withdraw(*member);
        holder_ = nullptr;
    }
    members_.erase(member);
    Refresh();
}

void FunctorOwners::Refresh() {
    auto chosen = std::find_if(members_.rbegin(), members_.rend(), [this](const Member& member) {
        return may_hold_(member.owner);
    });
    const void* next = chosen == members_.rend() ? nullptr : chosen->owner;
    if (next == holder_) {
        return;
    }
    if (holder_ != nullptr) {
        Withdraw(*Find(holder_));
    }
    holder_ = next;
    if (next == nullptr) {
        return;
    }
    FunctorFactory* factory = FunctorFactory::Instance();
    for (size_t i = 0; i < names_.size(); ++i) {
        factory->RegisterFunctor(names_[i], chosen->functors[i]);
    }
}

void FunctorOwners::Withdraw(const Member& member) const {
    // At exit the registry may already be gone, and the functors with it.
    if (!FunctorFactory::Exists()) {
        return;
    }
    FunctorFactory* factory = FunctorFactory::Instance();
    for (size_t i = 0; i < names_.size(); ++i) {
        factory->Withdraw(names_[i], member.functors[i]);
    }
}

}  // namespace core
