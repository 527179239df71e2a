#pragma once

namespace core {

// Something told after a value it watches was written.
class Observer {
public:
    virtual void OnValueChanged() {}

protected:
    // Lists and the shared store only point at observers; nothing deletes one
    // through this base.
    ~Observer() = default;
};

}  // namespace core
