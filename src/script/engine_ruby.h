#pragma once

#include "script/iengine.h"

namespace script {

// The engine over the embedded Ruby interpreter. The interpreter's state is
// process-wide, so there is one engine, started once and never shut down.
// Every call into the interpreter runs under its protection: a script error
// is logged as "EngineRuby: <message>", the call gives nil and the
// interpreter stays usable.
class EngineRuby : public IEngine {
public:
    // Starts the interpreter and defines the global script functions on the
    // first call; gives the engine, or nullptr (logged) when the interpreter
    // cannot start, in which case the game runs without scripts.
    static EngineRuby* Start();

    core::ptr<IValue> NewString(const std::string& text) override;
    core::ptr<IValue> NewInt(int32_t number) override;
    core::ptr<IValue> NewFloat(float number) override;
    // "value" and "$value" name the same global.
    void SetGlobal(const std::string& name, const core::ptr<IValue>& value) override;
    core::ptr<IValue> GetGlobal(const std::string& name) override;
    // Runs the code at the top level: the methods, classes and globals it
    // defines stay defined. Gives the value of its last expression.
    core::ptr<IValue> Eval(const std::string& code) override;
    // Calls a function defined at the top level with one argument; an empty
    // handle is passed as nil.
    core::ptr<IValue> Call(const std::string& function, const core::ptr<IValue>& argument) override;
    void RunGC() override;

private:
    EngineRuby() = default;
};

}  // namespace script
