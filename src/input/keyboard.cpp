/*
 * Forwards each call to the installed implementation, answering no key down and empty text while
 * there is none. The unique_ptr frees the implementation with the singleton or on the next
 * SetImplementation.
 */
#include "input/keyboard.h"

namespace input {

Keyboard::~Keyboard() = default;

void Keyboard::SetImplementation(IKeyboard* implementation) {
    implementation_.reset(implementation);
}

void Keyboard::Update() {
    if (implementation_ != nullptr) {
        implementation_->Update();
    }
}

bool Keyboard::IsKeyDown(int32_t virtual_key) {
    return implementation_ != nullptr && implementation_->IsKeyDown(virtual_key);
}

std::string Keyboard::GetTypedText() {
    return implementation_ != nullptr ? implementation_->GetTypedText() : std::string();
}

}  // namespace input
