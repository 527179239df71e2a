/*
 * Forwards each interpreter operation to the implementation set through SetImplementation and
 * checks for it on every call, so one installed later takes effect at once. With none set, the
 * constructors, reads, Eval and Call give a null handle, and the setters and RunGC do nothing.
 */
#include "script/engine.h"

namespace script {

core::ptr<IValue> Engine::NewString(const std::string& text) {
    return implementation_ ? implementation_->NewString(text) : nullptr;
}

core::ptr<IValue> Engine::NewInt(int32_t number) {
    return implementation_ ? implementation_->NewInt(number) : nullptr;
}

core::ptr<IValue> Engine::NewFloat(float number) {
    return implementation_ ? implementation_->NewFloat(number) : nullptr;
}

void Engine::SetGlobal(const std::string& name, const core::ptr<IValue>& value) {
    if (implementation_) {
        implementation_->SetGlobal(name, value);
    }
}

core::ptr<IValue> Engine::GetGlobal(const std::string& name) {
    return implementation_ ? implementation_->GetGlobal(name) : nullptr;
}

core::ptr<IValue> Engine::Eval(const std::string& code) {
    return implementation_ ? implementation_->Eval(code) : nullptr;
}

core::ptr<IValue> Engine::Call(const std::string& function, const core::ptr<IValue>& argument) {
    return implementation_ ? implementation_->Call(function, argument) : nullptr;
}

void Engine::RunGC() {
    if (implementation_) {
        implementation_->RunGC();
    }
}

// Builds the value through this engine's own constructor, so with no implementation the null
// handle reaches the handle overload, which then does nothing.
void Engine::SetGlobal(const std::string& name, const std::string& text) {
    SetGlobal(name, NewString(text));
}

void Engine::SetGlobal(const std::string& name, int32_t number) {
    SetGlobal(name, NewInt(number));
}

void Engine::SetGlobal(const std::string& name, float number) {
    SetGlobal(name, NewFloat(number));
}

}  // namespace script
