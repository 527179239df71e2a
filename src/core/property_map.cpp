/*
 * Forwards reads and writes by name to the registered properties, skipping names that were never
 * registered.
 */
#include "core/property_map.h"

namespace core {

Value PropertyMap::Get(const std::string& name) const {
    auto found = properties_.find(name);
    return found == properties_.end() ? Value() : found->second->Get();
}

void PropertyMap::Set(const std::string& name, const Value& value) {
    auto found = properties_.find(name);
    if (found != properties_.end()) {
        found->second->Set(value);
    }
}

void PropertyMap::Register(const std::string& name, BaseProperty* property) {
    // operator[] first inserts an empty handle; the assignment then drops any earlier property's
    // share under that name.
    properties_[name] = ptr<BaseProperty>(property);
}

}  // namespace core
