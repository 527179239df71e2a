#pragma once

#include <string>
#include <vector>

#include "script/global_boundary.h"

namespace script {

// One global script function: its name and its fixed argument count.
struct GlobalFunction {
    const char* name;
    int arity;
};

// Every global function that scripts reach the game through, in the order
// they are defined.
const std::vector<GlobalFunction>& GlobalFunctions();

// Defines all of them in the running interpreter.
void DefineGlobalFunctions();

// Gives the named function its body. The script library holds the bodies that
// need nothing above it; the libraries above it (profiles, settings, sound,
// display, scores) register theirs at start-up, before or after the
// interpreter starts. A function without a body logs "<name>: not available
// yet" and gives nil. An unknown name is logged and changes nothing.
void SetGlobalBody(const std::string& name, GlobalBody body);

// The names of the functions that have no body yet, in definition order.
std::vector<std::string> GlobalFunctionsWithoutBody();

}  // namespace script
