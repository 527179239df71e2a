#include "core/pointer_registry.h"

namespace core {

PointerRegistry& PointerRegistry::Get() {
    static PointerRegistry registry;
    return registry;
}

// Touching the registry during static initialisation registers its
// destructor before any singleton's exit hook, so it is destroyed after them.
static const PointerRegistry& built_before_main = PointerRegistry::Get();

PointerHolder* PointerRegistry::Find(void* identity) const {
    auto found = holders_.find(identity);
    return found == holders_.end() ? nullptr : found->second;
}

void PointerRegistry::Insert(PointerHolder* holder) {
    holders_[holder->identity] = holder;
}

void PointerRegistry::Release(PointerHolder* holder) {
    if (--holder->count > 0) {
        return;
    }
    holder->destroy(holder->object);
    holders_.erase(holder->identity);
    delete holder;
}

}  // namespace core
