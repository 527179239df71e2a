#pragma once

#include <map>
#include <set>
#include <string>

#include "core/ptr.h"

namespace core {

// Get-or-load by name: each name is loaded once and shared by every caller,
// failures included, so a missing resource is not looked for again. Names in
// the exception set are loaded on every request and never kept. Names compare
// as bytes.
template <typename T>
class ResourceCache {
public:
    virtual ~ResourceCache() = default;

    ptr<T> Get(const std::string& name) {
        auto found = items_.find(name);
        if (found != items_.end()) {
            return found->second;
        }
        ptr<T> loaded = Load(name);
        if (exceptions_.count(name) == 0) {
            items_[name] = loaded;
        }
        return loaded;
    }

    void AddException(const std::string& name) { exceptions_.insert(name); }

    // Drops every kept resource; the exceptions stay.
    void Clear() { items_.clear(); }

protected:
    // Every kept resource by name, failures included.
    const std::map<std::string, ptr<T>>& Items() const { return items_; }
    // Empty when the resource cannot be had.
    virtual ptr<T> Load(const std::string& name) = 0;

private:
    std::map<std::string, ptr<T>> items_;
    std::set<std::string> exceptions_;
};

}  // namespace core
