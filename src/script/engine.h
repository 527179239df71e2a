#pragma once

#include <cstdint>
#include <string>

#include "core/singleton.h"
#include "script/iengine.h"

namespace script {

// The process-wide way to the interpreter: forwards every operation to the
// implementation installed at start-up. Without one, values and results are
// empty handles and the rest does nothing, so the game runs without scripts.
class Engine : public IEngine, public core::Singleton<Engine> {
public:
    // The engine is not owned: the interpreter lives until the process ends.
    // A later call replaces the pointer and leaves the previous engine alone.
    void SetImplementation(IEngine* implementation) { implementation_ = implementation; }

    core::ptr<IValue> NewString(const std::string& text) override;
    core::ptr<IValue> NewInt(int32_t number) override;
    core::ptr<IValue> NewFloat(float number) override;
    void SetGlobal(const std::string& name, const core::ptr<IValue>& value) override;
    core::ptr<IValue> GetGlobal(const std::string& name) override;
    core::ptr<IValue> Eval(const std::string& code) override;
    core::ptr<IValue> Call(const std::string& function, const core::ptr<IValue>& argument) override;
    void RunGC() override;

    // Set a global from plain data through the matching value constructor.
    void SetGlobal(const std::string& name, const std::string& text);
    void SetGlobal(const std::string& name, int32_t number);
    void SetGlobal(const std::string& name, float number);

private:
    friend class core::Singleton<Engine>;
    Engine() = default;

    IEngine* implementation_ = nullptr;
};

}  // namespace script
