#pragma once

#include "core/singleton.h"
#include "input/imouse.h"

namespace input {

// The process-wide way to the mouse; without an implementation it reads as a
// mouse at (0, 0) with no button down.
class Mouse : public IMouse, public core::Singleton<Mouse> {
public:
    ~Mouse() override;

    // Stores the implementation and owns it. A second call takes the new one
    // and leaves the earlier one alive, still the caller's.
    void SetImplementation(IMouse* implementation);
    IMouse* GetImplementation() const { return implementation_; }

    void Update() override;
    int32_t GetX() override;
    int32_t GetY() override;
    math::Vector2 GetPosition() override;
    bool IsButtonDown(int32_t button) override;
    void SetPosition(int32_t x, int32_t y) override;

private:
    friend class core::Singleton<Mouse>;
    Mouse() = default;

    IMouse* implementation_ = nullptr;
};

}  // namespace input
