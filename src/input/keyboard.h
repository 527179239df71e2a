#pragma once

#include <memory>

#include "core/singleton.h"
#include "input/ikeyboard.h"

namespace input {

// The process-wide way to the keyboard; without an implementation no key is
// down and nothing was typed.
class Keyboard : public IKeyboard, public core::Singleton<Keyboard> {
public:
    ~Keyboard() override;

    // Deletes the implementation installed before, then owns the new one.
    void SetImplementation(IKeyboard* implementation);
    IKeyboard* GetImplementation() const { return implementation_.get(); }

    void Update() override;
    bool IsKeyDown(int32_t virtual_key) override;
    std::string GetTypedText() override;

private:
    friend class core::Singleton<Keyboard>;
    Keyboard() = default;

    std::unique_ptr<IKeyboard> implementation_;
};

}  // namespace input
