#pragma once

namespace gui {

// Gives the script engine the bodies of the global functions that load,
// clear, stack and unstack screens and reach the windows of the live tree by
// path. Called once at start-up.
void RegisterGlobalFunctions();

}  // namespace gui
