/*
 * Forwards each call to the implementation pointer, answering (0, 0) and no button down while it
 * is null.
 */
#include "input/mouse.h"

namespace input {

// Deletes only the implementation held at the moment of destruction.
Mouse::~Mouse() {
    delete implementation_;
}

void Mouse::SetImplementation(IMouse* implementation) {
    // The pointer is overwritten without deleting the earlier one.
    implementation_ = implementation;
}

void Mouse::Update() {
    if (implementation_ != nullptr) {
        implementation_->Update();
    }
}

int32_t Mouse::GetX() {
    return implementation_ != nullptr ? implementation_->GetX() : 0;
}

int32_t Mouse::GetY() {
    return implementation_ != nullptr ? implementation_->GetY() : 0;
}

math::Vector2 Mouse::GetPosition() {
    return implementation_ != nullptr ? implementation_->GetPosition() : math::Vector2(0.0f, 0.0f);
}

bool Mouse::IsButtonDown(int32_t button) {
    return implementation_ != nullptr && implementation_->IsButtonDown(button);
}

void Mouse::SetPosition(int32_t x, int32_t y) {
    if (implementation_ != nullptr) {
        implementation_->SetPosition(x, y);
    }
}

}  // namespace input
