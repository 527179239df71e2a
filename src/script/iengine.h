#pragma once

#include <cstdint>
#include <string>

#include "core/ptr.h"
#include "script/ivalue.h"

namespace script {

// The script interpreter as the game sees it: values, globals, evaluation of
// handler code and calls of script functions by name.
class IEngine {
public:
    virtual ~IEngine() = default;

    virtual core::ptr<IValue> NewString(const std::string& text) = 0;
    virtual core::ptr<IValue> NewInt(int32_t number) = 0;
    virtual core::ptr<IValue> NewFloat(float number) = 0;
    virtual void SetGlobal(const std::string& name, const core::ptr<IValue>& value) = 0;
    virtual core::ptr<IValue> GetGlobal(const std::string& name) = 0;
    virtual core::ptr<IValue> Eval(const std::string& code) = 0;
    virtual core::ptr<IValue> Call(const std::string& function,
                                   const core::ptr<IValue>& argument) = 0;
    virtual void RunGC() = 0;
};

}  // namespace script
