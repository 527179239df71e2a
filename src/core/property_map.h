#pragma once

#include <map>
#include <string>

#include "core/property.h"
#include "core/ptr.h"

namespace core {

// An object's properties by name; the map shares ownership of each.
class PropertyMap {
public:
    // UNSET when no property has the name; nothing is inserted.
    Value Get(const std::string& name) const;
    // Nothing when no property has the name.
    void Set(const std::string& name, const Value& value);
    // Takes a share of the property; one registered before under the name
    // gives up its share.
    void Register(const std::string& name, BaseProperty* property);

private:
    std::map<std::string, ptr<BaseProperty>> properties_;
};

}  // namespace core
