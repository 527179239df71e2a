/*
 * Records each value published under one shared key, for a test to inspect. The constructor
 * subscribes to the context and the destructor unsubscribes. Copying is deleted so that each
 * subscription has exactly one object to remove it.
 */
#pragma once

#include <string>
#include <vector>

#include "core/context.h"
#include "core/observer.h"

namespace lumotest {

// Every value published under one shared key while it lives, in order.
class FillRecorder : public core::Observer {
public:
    explicit FillRecorder(const std::string& key) : key_(key) {
        core::Context::Instance()->Subscribe(key_, this);
    }
    ~FillRecorder() { core::Context::Instance()->Unsubscribe(key_, this); }
    FillRecorder(const FillRecorder&) = delete;
    FillRecorder& operator=(const FillRecorder&) = delete;

    // Both vectors grow by one on every notification, so index i of types and index i of values
    // describe the same change.
    void OnValueChanged() override {
        const core::Value value = core::Context::Instance()->Get(key_);
        types.push_back(value.type);
        values.push_back(value.AsFloat());
    }

    std::vector<core::Value::Type> types;
    std::vector<float> values;

private:
    std::string key_;
};

}  // namespace lumotest
