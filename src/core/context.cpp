/*
 * Keeps named values in one map and each key's observers in another. Set writes the value first
 * and then notifies that key's list. A Link subscribes to one key and refreshes its copy on every
 * notification, including the ones its own SetValue causes.
 */
#include "core/context.h"

#include <tinyxml.h>

namespace core {

Value Context::Get(const std::string& key) const {
    auto found = values_.find(key);
    return found == values_.end() ? Value() : found->second;
}

void Context::Set(const std::string& key, const Value& value) {
    values_[key] = value;
    auto found = observers_.find(key);
    if (found != observers_.end()) {
        found->second.NotifyAll();
    }
}

void Context::Subscribe(const std::string& key, Observer* observer) {
    observers_[key].Add(observer);
}

void Context::Unsubscribe(const std::string& key, Observer* observer) {
    // observers_[key] creates an empty list for an unknown key, so unsubscribing there still
    // leaves an entry.
    observers_[key].Remove(observer);
}

Context::Link::Link(const TiXmlElement* element) {
    const std::string* key = element->Attribute(std::string("value_key"));
    if (key != nullptr) {
        Attach(*key);
    }
}

Context::Link::Link(const std::string& key) {
    Attach(key);
}

Context::Link::~Link() {
    if (attached_) {
        Context::Instance()->Unsubscribe(key_, this);
    }
}

void Context::Link::Attach(const std::string& key) {
    Context* context = Context::Instance();
    if (attached_) {
        context->Unsubscribe(key_, this);
    }
    attached_ = true;
    key_ = key;
    // Writing back the current value creates the key as UNSET when it is absent and notifies the
    // key's existing observers. This link subscribes only afterwards, so it is not told of its own
    // attach.
    context->Set(key, context->Get(key));
    context->Subscribe(key, this);
    Refresh();
}

void Context::Link::OnValueChanged() {
    Refresh();
}

void Context::Link::Refresh() {
    value_ = Context::Instance()->Get(key_);
}

void Context::Link::SetValue(const Value& value) {
    value_ = value;
    if (attached_) {
        Context::Instance()->Set(key_, value);
    }
}

}  // namespace core
