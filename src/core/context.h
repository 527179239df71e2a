#pragma once

#include <map>
#include <string>

#include "core/observer.h"
#include "core/observer_list.h"
#include "core/singleton.h"
#include "core/value.h"

class TiXmlElement;

namespace core {

// The process-wide store of named values shared by game code, scripts and
// widgets. Every write tells the key's observers, even when the value is the
// same as before.
class Context : public Singleton<Context> {
public:
    // Binds its owner (usually a widget) to one key and keeps a copy of the
    // key's value. Owners override OnValueChanged to react and call Refresh
    // first when they need the new copy.
    class Link : public Observer {
    public:
        Link() = default;
        // Attaches to the element's "value_key" attribute when it has one.
        explicit Link(const TiXmlElement* element);
        explicit Link(const std::string& key);
        virtual ~Link();
        // A copy would hold a subscription it never made.
        Link(const Link&) = delete;
        Link& operator=(const Link&) = delete;

        // Moves the link to the key, creating the key (UNSET) when nobody set
        // it yet; the key's other observers are told.
        void Attach(const std::string& key);
        void OnValueChanged() override;
        // Updates the local copy from the store.
        void Refresh();
        Value GetValue() const { return value_; }
        // Sets the local copy and, when attached, the stored value, which
        // tells every observer of the key, this link included.
        void SetValue(const Value& value);

    private:
        bool attached_ = false;
        std::string key_;
        Value value_;
    };

    // UNSET when the key was never set; nothing is inserted.
    Value Get(const std::string& key) const;
    // Stores the value, then tells the key's observers; they already read
    // the new value.
    void Set(const std::string& key, const Value& value);
    void Subscribe(const std::string& key, Observer* observer);
    // Removes one subscription of the observer.
    void Unsubscribe(const std::string& key, Observer* observer);

private:
    friend class Singleton<Context>;
    Context() = default;
    ~Context() = default;

    std::map<std::string, Value> values_;
    std::map<std::string, ObserverList> observers_;
};

}  // namespace core
