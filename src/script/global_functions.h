#pragma once

#include <vector>

namespace script {

// One global script function: its name, its fixed argument count and how it
// is defined in the interpreter.
struct GlobalFunction {
    const char* name;
    int arity;
    void (*define)(const char* name);
};

// Every global function that scripts reach the game through, in the order
// they are defined.
const std::vector<GlobalFunction>& GlobalFunctions();

// Defines all of them in the running interpreter.
void DefineGlobalFunctions();

}  // namespace script
